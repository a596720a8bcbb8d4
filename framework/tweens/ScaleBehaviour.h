#pragma once
// Tweens the local scale from where it stands to a given scale.

#include "framework/tweens/MotionBehaviour.h"

class ScaleBehaviour : public MotionBehaviour {
public:
    Vector3 vStart{1.0f};
    Vector3 vEnd{1.0f};

    using MotionBehaviour::ON;
    void ON(Vector3 scale, float transit = -1.0f, float pow = -1.0f, float delay = -1.0f);
    void Refresh(float value) override;
};
