#pragma once
// Shakes its object around its rest position with a random offset whose size
// decays every frame (camera shake on hits and blasts, hit targets). Idle it is
// disabled; ON starts a shake, OFF or the decay ends it and runs the end callback.

#include "framework/components/TransformBehaviour.h"
#include "framework/messages/tagCallback.h"

class VibrateBehaviour : public TransformBehaviour {
public:
    // Starts or renews a shake of `value` metres (nothing for 0 or less). A shake
    // under way keeps its rest position and takes the new size.
    void ON(float value = 0.25f);
    // Ends the shake: back at the rest position (when shaking), the end callback
    // runs once, and the component disables itself.
    void OFF();
    // Shaking: enabled on an active object.
    [[nodiscard]] bool IsAction() const { return isActiveAndEnabled(); }
    // The call OFF makes once; a null func is ignored.
    void CallBack(const ::Callback& func, Var wParam = {}, Var lParam = {});
    void Enable(bool enable) { SetEnabled(enable); }

    void OnCreated() override;

protected:
    void Tick() override;

private:
    Vector3 vPos{0.0f};      // rest local position
    float value = 0.0f;      // current size of the shake, metres
    tagCallback Callback;    // empty until CallBack
};
