#pragma once
// A tween on scaled frame time with a start delay: `ON` restarts it, every frame
// advances its progress and hands it to `Refresh`, and at progress 1 it applies
// `Refresh(1)` and switches itself off. Being enabled is the running state; its
// creation step switches it off until `ON`.

#include "framework/components/TransformBehaviour.h"

class MotionBehaviour : public TransformBehaviour {
public:
    void OnCreated() override;

    // Restarts from progress 0. A positive transit (seconds) sets the speed, a
    // positive pow the easing power, a positive delay (scaled seconds) the wait;
    // other values keep the current setting, a pending delay included.
    void ON(float transit = -1.0f, float pow = -1.0f, float delay = -1.0f);
    void Enable(bool enable = true);
    // Applies progress `value` (0..1); nothing here.
    virtual void Refresh(float value);

    float fSpeed = 1.0f;   // progress per second; set in content or by ON
    float fPow = 2.0f;     // easing power; set in content or by ON

protected:
    void Tick() override;

private:
    float fLerp = 0.0f;
    float delay = 0.0f;    // scaled seconds still to wait
};
