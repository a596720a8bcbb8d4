/*
 * Advances one eased value from two clocks, each with its own counter, and applies the larger.
 * With 0.4 from the frame step and 0.5 from the physics step, both apply 0.5, so the value does
 * not jump back between them.
 */
#include "framework/components/CameraTweenBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/Easing.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

void CameraTweenBehaviour::OnCreated() {
    for (Camera* camera : GetComponentsInChildren<Camera>()) Cameras.emplace_back(camera);
    Enable(false);
}

void CameraTweenBehaviour::Refresh(float value) { Set(Easing::Apply(fStart, fValue, value, fPow)); }

void CameraTweenBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) {
    // An empty function keeps the callback set earlier.
    if (!func) return;
    callback.Set(func, wParam, lParam);
}

void CameraTweenBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void CameraTweenBehaviour::OnPhysicsStep() {
    fLerpFixed += fSpeed * LibraryBase::GetUnscaleFixedDeltaTime();
    const float progress = GetLerpValue();
    Refresh(progress);
    // Equal only when this clock leads or ties, so the trailing clock stays silent.
    if (progress == fLerpFixed) onChange(Get());
}

void CameraTweenBehaviour::Tick() {
    fLerpUpdate += fSpeed * LibraryBase::GetUnscaleDeltaTime();
    const float progress = GetLerpValue();
    Refresh(progress);
    if (progress == fLerpUpdate) onChange(Get());
    // Progress is the larger counter, so a physics step that reached 1 also ends the run here.
    if (progress < 1.0f) return;
    Land();
    // Off before the callback, so a callback that starts a new run keeps it running.
    Enable(false);
    callback.Call();
}
