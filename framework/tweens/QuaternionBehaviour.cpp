/*
 * Turns an object from its current local rotation to a given one: ON records both ends and enables
 * the component, and Tick blends between them until progress reaches 1.
 */
#include "framework/tweens/QuaternionBehaviour.h"

#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void QuaternionBehaviour::OnCreated() {
    SetUpTransform();
    Enable(false);
}

void QuaternionBehaviour::ON(Quaternion rotation, float time) {
    const ::Transform* own = Transform();
    if (!own) return;
    vStart = own->localRotation;
    vEnd = rotation;
    fLerp = 0.0f;
    if (time > 0.0f) fSpeed = 1.0f / time;
    Enable(true);
}

void QuaternionBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void QuaternionBehaviour::Tick() {
    ::Transform* own = Transform();
    if (!own) return;
    fLerp += Time::deltaTime * fSpeed;
    own->localRotation = Easing::Nlerp(vStart, vEnd, Easing::Factor(fLerp, fPow));
    if (fLerp < 1.0f) return;
    // Nlerp may answer the negated form or a rounded value, so the requested quaternion itself is
    // written last.
    own->localRotation = vEnd;
    Enable(false);
}

REGISTER_COMPONENT(QuaternionBehaviour, TransformBehaviour);
