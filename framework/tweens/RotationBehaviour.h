#pragma once
// Tweens the local rotation on scaled frame time, then lands exactly on the end,
// switches itself off and calls its end callback once. Being enabled is the running
// state.

#include "framework/components/TransformBehaviour.h"
#include "framework/messages/tagCallback.h"

class RotationBehaviour : public TransformBehaviour {
public:
    Quaternion qStart = Rotation::Identity();
    Quaternion qEnd = Rotation::Identity();
    float fLerp = 0.0f;
    float fSpeed = 1.0f;   // progress per second
    float fPow = 2.0f;
    tagCallback callback_end;

    // Set-up only while the transform is not cached, so a turn started on an object
    // that was not yet active keeps running when the engine creates the component.
    void OnCreated() override;

    // A time of 0 sets the rotation at once and changes nothing else (a running turn
    // goes on from its own start and end). Otherwise turns from the current rotation;
    // a positive time (seconds) sets the speed, a negative one keeps it.
    void ON(Quaternion rotation, float time = -1.0f);
    // Stops where it stands; the callback stays stored for the next run.
    void OFF() { Enable(false); }
    [[nodiscard]] bool IsAction() const { return enabled(); }
    // wParam a quaternion, lParam an optional float time.
    void funcON(Var wParam, Var lParam);
    // Ignored for an empty func.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    void Enable(bool enable = true);

protected:
    void Tick() override;
};
