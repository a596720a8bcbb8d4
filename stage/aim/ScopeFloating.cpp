/*
 * Plays one swing of the local rotation from the stored start pose to a kicked pose and back,
 * driven by a single progress value.
 */
#include "stage/aim/ScopeFloating.h"

#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>

void ScopeFloating::OnBegin() {
    ::Transform& own = transform();
    vStart = own.localRotation;
    Vector3 euler = own.localEulerAngles();
    euler.x -= 1.0f;
    vEnd = Rotation::Euler(euler);
}

void ScopeFloating::Tick() {
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    ::Transform& own = transform();
    fLerp += Time::deltaTime * fSpeed;
    // Tested before the curve, so the last rotation written is the stored one itself, not a
    // rounded blend.
    if (fLerp >= 1.0f) {
        own.localRotation = vStart;
        Object::Destroy(this);
        return;
    }
    // Up and back: sin over half a turn of the shaped progress.
    const float kick = std::sin(std::pow(fLerp, fPow) * std::numbers::pi_v<float>);
    // With the default exponent, progress 0.25 becomes 0.5 and its sine 1, the full kick. Blending
    // from the stored start keeps frames from adding up.
    own.localRotation = Easing::Nlerp(vStart, vEnd, kick);
}

REGISTER_COMPONENT(ScopeFloating, TransformBehaviour, FIELD(ScopeFloating, fSpeed), FIELD(ScopeFloating, fPow),
                   FIELD(ScopeFloating, delay));
