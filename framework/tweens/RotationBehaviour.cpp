/*
 * Turns an object to a given local rotation and reports the end through a stored callback. ON
 * records both ends and enables the component; Tick blends until progress reaches 1.
 */
#include "framework/tweens/RotationBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void RotationBehaviour::OnCreated() {
    if (m_transform) return;
    SetUpTransform();
    Enable(false);
}

void RotationBehaviour::ON(Quaternion rotation, float time) {
    if (!m_transform) OnCreated();
    ::Transform* own = Transform();
    if (!own) return;
    if (time == 0.0f) {
        own->localRotation = rotation;
        return;
    }
    // Reading the current rotation lets a turn restarted midway continue without a jump.
    qStart = own->localRotation;
    qEnd = rotation;
    fLerp = 0.0f;
    if (time > 0.0f) fSpeed = LibraryBase::Divide(1.0f, time);
    Enable(true);
}

void RotationBehaviour::funcON(Var wParam, Var lParam) {
    if (!wParam.Is<Quaternion>()) return;
    // Without a float in lParam the time is -1, which keeps the current speed.
    ON(wParam.As<Quaternion>(), lParam.Is<float>() ? lParam.As<float>() : -1.0f);
}

void RotationBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) {
    if (!func) return;
    callback_end.Set(func, wParam, lParam);
}

void RotationBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void RotationBehaviour::Tick() {
    ::Transform* own = Transform();
    if (!own) return;
    fLerp += Time::deltaTime * fSpeed;
    own->localRotation = Easing::Nlerp(qStart, qEnd, Easing::Factor(fLerp, fPow));
    if (fLerp < 1.0f) return;
    own->localRotation = qEnd;
    // Switched off before the callback, so a new turn started from inside it stays enabled.
    Enable(false);
    callback_end.Call();
}

REGISTER_COMPONENT(RotationBehaviour, TransformBehaviour);
