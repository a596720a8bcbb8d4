#pragma once
// The camp's camera rig: after every frame it moves to the character it follows.
// The area reveal disables it while the rig flies to a lock and back; `Focus` takes
// a short look at a point and comes back on its own.

#include "framework/components/CameraBehaviour.h"
#include "platform/core/Var.h"

class CampCamera : public CameraBehaviour {
public:
    static inline Ref<CampCamera> This_CampCamera;
    Ref<::Transform> m_target;   // what the rig follows (the character)

    // Seconds of the look at a point and of the way back.
    static constexpr float fFocusTime = 0.35f;

    [[nodiscard]] static CampCamera* GetCampCamera() { return This_CampCamera.Get(); }
    void OnCreated() override;

    // Flies the rig to the point and back a second later; the rig stops following
    // until 1.5 s have passed.
    void Focus(Vector3 position);
    // wParam: a boxed point; Focus.
    void funcFocus(Var wParam, Var lParam);
    // wParam: a boxed bool; enables or disables the rig's following.
    void funcEnable(Var wParam, Var lParam);

protected:
    void OnDestroyed() override;
    void LateTick() override;
};
