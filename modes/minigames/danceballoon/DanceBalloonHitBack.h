#pragma once
// A dancing balloon's knock-back: each run of the tween moves its object out towards
// a world point and back to where it stood, on the balloon's pulse curve.

#include "framework/tweens/MotionBehaviour.h"

class DanceBalloonHitBack : public MotionBehaviour {
public:
    Vector3 vStart{0.0f};   // world position where the run began, and ends
    Vector3 vEnd{0.0f};     // world position it is pushed towards

    using MotionBehaviour::ON;
    // From its world position now towards `position`; -1 keeps the tween's own
    // transit, power and delay.
    void ON(Vector3 position, float transit = -1.0f, float pow = -1.0f, float delay = -1.0f);
    void Refresh(float value) override;
};
