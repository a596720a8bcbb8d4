/*
 * Keeps the timing that derived tweens share: they set their start and end, call ON, and apply
 * each progress in Refresh.
 */
#include "framework/tweens/MotionBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void MotionBehaviour::OnCreated() {
    SetUpTransform();
    Enable(false);
}

void MotionBehaviour::ON(float transit, float pow, float delay) {
    fLerp = 0.0f;
    if (transit > 0.0f) fSpeed = LibraryBase::Divide(1.0f, transit);
    if (pow > 0.0f) fPow = pow;
    if (delay > 0.0f) this->delay = delay;
    Enable(true);
}

void MotionBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void MotionBehaviour::Refresh(float) {}

void MotionBehaviour::Tick() {
    // The frame in which the delay runs out does not advance the tween either.
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    fLerp += Time::deltaTime * fSpeed;
    if (fLerp < 1.0f) {
        Refresh(fLerp);
        return;
    }
    // The last step usually overshoots: at speed 4 and frames of 0.1 s progress runs 0.4, 0.8,
    // 1.2, and Refresh still receives exactly 1.
    Refresh(1.0f);
    Enable(false);
}

REGISTER_COMPONENT(MotionBehaviour, TransformBehaviour, FIELD(MotionBehaviour, fSpeed), FIELD(MotionBehaviour, fPow));
