/*
 * Pops an object's scale around its rest value. OnCreated records that rest scale, and OnBegin
 * then sets the scale to zero for an automatic pop. ON resets the angle and enables the component;
 * Tick advances the angle until it reaches pi, restores the rest scale and disables the component
 * again.
 */
#include "framework/tweens/objChubby.h"

#include "framework/tweens/objDefaultScale.h"
#include "framework/ui/ButtonBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiOperations.h"

#include <cmath>

void objChubby::OnCreated() {
    m_transform = &transform();
    m_gameObject = &gameObject();
    m_image = GetComponent<::Image>();
    buttonbehaviour = GetComponentInParent<ButtonBehaviour>();
    defaultScale = GetComponent<objDefaultScale>();
    Scale = m_transform->localScale;
}

void objChubby::OnBegin() {
    if (!AutoStart) {
        Enable(false);
        return;
    }
    SetScale(Vector3(0.0f));
    // While the component is enabled, the unforced ON below returns at once, so the zero scale
    // just set is not recorded as the rest scale.
    if (delay <= 0.0f)
        ON(0.0f, false);
    else if (m_image)
        m_image->SetEnabled(false);   // stays invisible until the delay has passed
}

void objChubby::ON(float delay, bool compulsion) {
    if (delay > 0.0f) return;
    if (enabled() && !compulsion) return;
    // Read only while idle: during a pop the local scale is mid-swing, and recording it would
    // shift the rest scale.
    if (!enabled())
        if (::Transform* own = Transform()) Scale = own->localScale;
    time = 0.0f;
    Enable(true);
}

void objChubby::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void objChubby::funcON(Var, Var lParam) { ON(0.0f, lParam.Is<bool>() && lParam.As<bool>()); }

void objChubby::SetScale(Vector3 scale) {
    if (::Transform* own = Transform()) own->localScale = scale;
}

Vector3 objChubby::GetDefaultScale() const { return defaultScale ? defaultScale->GetDefaultScale() : Scale; }

::Transform* objChubby::Transform() {
    if (!m_transform) OnCreated();
    return m_transform.Get();
}

GameObject* objChubby::_GameObject() {
    if (!m_transform) OnCreated();
    return m_gameObject.Get();
}

bool objChubby::IsActive() {
    const GameObject* object = _GameObject();
    return object && object->activeInHierarchy();
}

void objChubby::Tick() {
    if (delay > 0.0f) {
        delay -= Time::unscaledDeltaTime;
        return;
    }
    // Taken before the angle advances, so a pop from angle 0 opens at full swing: with rest 1 and
    // Power 0.025 the first step sets 1.025, and the last steps near 0.975 before the snap to 1.
    const float c = std::cos(time);
    time += Time::unscaledDeltaTime * fSpeed * 20.0f;
    // The swing and the snap share one rest scale, so the pop ends where it swung around.
    const Vector3 rest = GetDefaultScale();
    if (time >= Mathf::PI) {
        SetScale(rest);
        time = Mathf::PI;
        Enable(false);
    } else {
        SetScale(Vector3(rest.x + c * Power, rest.y + c * Power, is3D ? rest.z + c * Power : rest.z));
    }
    // Comes after the scale is set, so an image hidden during the delay does not show at scale
    // zero.
    if (m_image && !m_image->enabled()) m_image->SetEnabled(true);
}

REGISTER_COMPONENT(objChubby, Behaviour, FIELD(objChubby, Power), FIELD(objChubby, fSpeed), FIELD(objChubby, time),
                   FIELD(objChubby, delay), FIELD(objChubby, AutoStart), FIELD(objChubby, is3D));
REGISTER_UI_OPERATION(objChubby, OnClick);
