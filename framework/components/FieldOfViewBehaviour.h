#pragma once
// Tweens the field of view of every camera below it (the scope's zoom). A run starts
// half-way along the curve at twice the asked-for rate, so it takes a quarter of the
// time given and its first step already jumps well into the change; the last
// per-frame step sets the target exactly.

#include "framework/components/CameraTweenBehaviour.h"

class FieldOfViewBehaviour : public CameraTweenBehaviour {
public:
    float delay = 0.0f;   // seconds of physics steps to hold before the tween moves

    // False, changing nothing, when the field of view already is `value`. fTime 0 sets
    // it at once (raising onChange); otherwise tweens from the current value, a
    // positive fTime setting the rate, a negative one keeping the current rate.
    bool ON(float value, float fTime = 1.0f);
    // The first camera's field of view; 0 without cameras.
    [[nodiscard]] float Get() const override;
    void Set(float value) override;
    // fValue when above 0, else Get().
    [[nodiscard]] float Value() const { return fValue > 0.0f ? fValue : Get(); }
    // Running and narrowing (zooming in).
    [[nodiscard]] bool IsInAction() const { return IsAction() && fStart > fValue; }
    void Delay(float value) { delay = value; }

protected:
    // Only the physics step counts the delay down, so it holds while game time stands.
    void OnPhysicsStep() override;
    void Tick() override;
    void Land() override { Set(fValue); }
};
