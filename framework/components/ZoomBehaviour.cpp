/*
 * Treats zoom as a distance, read and written as minus the first camera's local z. ON either
 * applies a value at once or stores start, goal, speed and power and enables the component for the
 * tween.
 */
#include "framework/components/ZoomBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

void ZoomBehaviour::OnCreated() {
    CameraTweenBehaviour::OnCreated();
    if (!Cameras.empty() && Cameras.front()) rawcamera_transform = &Cameras.front()->transform();
}

bool ZoomBehaviour::ON(float value, float time, float pow) {
    if (Get() == value) return false;
    if (time == 0.0f) {
        Set(value);
        onChange(value);
        return true;
    }
    fLerpUpdate = 0.0f;
    fLerpFixed = 0.0f;
    fStart = Get();
    fValue = value;
    // The speed is the share of the way covered per unit of time: a time of 0.5 gives 2.
    if (time > 0.0f) fSpeed = 1.0f / time;
    if (pow >= 0.0f) fPow = pow;
    Enable(true);
    return true;
}

float ZoomBehaviour::Get() const { return rawcamera_transform ? -rawcamera_transform->localPosition->z : 0.0f; }

void ZoomBehaviour::Set(float value) {
    if (!rawcamera_transform) return;
    Vector3 local = rawcamera_transform->localPosition;
    local.z = -value;
    rawcamera_transform->localPosition = local;
}

REGISTER_COMPONENT(ZoomBehaviour, Behaviour);
