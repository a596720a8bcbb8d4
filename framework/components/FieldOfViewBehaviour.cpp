/*
 * Starts field of view runs and holds them back during a delay, leaving the stepping to the base
 * class.
 */
#include "framework/components/FieldOfViewBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"

bool FieldOfViewBehaviour::ON(float value, float fTime) {
    if (Get() == value) return false;
    if (fTime == 0.0f) {
        Set(value);
        onChange(value);
        return true;
    }
    // Both counters must be reset, since the larger is applied: one left at 1 would end the new
    // run on its first frame.
    fLerpUpdate = 0.5f;
    fLerpFixed = 0.5f;
    fStart = Get();
    fValue = value;
    // A negative time would run the progress backwards and never end the tween.
    if (fTime > 0.0f) fSpeed = 2.0f / fTime;
    Enable(true);
    return true;
}

float FieldOfViewBehaviour::Get() const {
    if (Cameras.empty()) return 0.0f;
    const Camera* first = Cameras.front().Get();
    return first ? first->fieldOfView : 0.0f;
}

void FieldOfViewBehaviour::Set(float value) {
    for (const Ref<Camera>& camera : Cameras)
        if (camera) camera->fieldOfView = value;
}

void FieldOfViewBehaviour::OnPhysicsStep() {
    if (delay > 0.0f) {
        delay -= Time::fixedDeltaTime;
        return;
    }
    CameraTweenBehaviour::OnPhysicsStep();
}

void FieldOfViewBehaviour::Tick() {
    // Waits without counting, so the delay is not shortened twice.
    if (delay > 0.0f) return;
    CameraTweenBehaviour::Tick();
}

REGISTER_COMPONENT(FieldOfViewBehaviour, Behaviour);
