#pragma once
// The common part of the camera tweens (field of view, distance): a value of the
// cameras below the component, eased from fStart to fValue on real time capped at
// 1/30 s. Two clocks advance it, the per-frame step and the physics step, and the
// further of the two progress counters is applied; only the per-frame step ends the
// tween (end callback once, then the component switches itself off). Being enabled
// is the running state; the creation step collects the cameras and switches it off.

#include "framework/messages/tagCallback.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class Camera;

class CameraTweenBehaviour : public Behaviour {
public:
    std::vector<Ref<Camera>> Cameras;   // the cameras among the active objects of the subtree
    float fStart = 0.0f;
    float fValue = 0.0f;
    float fLerpUpdate = 0.0f;   // progress counted by the per-frame step
    float fLerpFixed = 0.0f;    // progress counted by the physics step
    float fSpeed = 1.0f;        // progress per real second
    float fPow = 2.0f;
    // Raised with the new value by whichever clock is ahead; nothing subscribes.
    Event<float> onChange;
    tagCallback callback;

    // The tweened value of the cameras.
    [[nodiscard]] virtual float Get() const = 0;
    virtual void Set(float value) = 0;
    // Applies progress `value` with the shared easing.
    void Refresh(float value);

    [[nodiscard]] bool IsAction() const { return enabled(); }
    [[nodiscard]] float GetLerpValue() const { return fLerpFixed > fLerpUpdate ? fLerpFixed : fLerpUpdate; }
    [[nodiscard]] const std::vector<Ref<Camera>>& GetList() const { return Cameras; }
    // Ignored for an empty func.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    void Enable(bool enable = true);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void Tick() override;
    // The last step's landing, after the curve at the final progress was applied.
    virtual void Land() {}
};
