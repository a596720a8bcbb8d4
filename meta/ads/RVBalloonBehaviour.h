#pragma once
// The video balloon of the balloon variant (template "RVBalloon"): it floats toward
// the screen's centre, fills its ring over 14 s, opens the advert countdown 5 s before
// its end when the pacing timer is armed, and flies off to the top right in its last
// 6 s. Shot, it bursts, restarts the pacing timer and offers the rewarded video
// "Radar_Balloon" for one radar item.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class Image;
class Rigidbody;
class TranslateBehaviour;

class RVBalloonBehaviour : public TransformBehaviour {
public:
    static constexpr float fTime = 20.0f;

    float delay = fTime;        // life left
    bool isTrigger = false;     // the five-second mark has passed
    Ref<::Image> m_fillAmount;  // the life ring
    Ref<Rigidbody> m_rigidbody;
    Ref<::Transform> m_child;   // bobs
    Ref<TranslateBehaviour> m_translatebehaviour;

    // The balloon was shot.
    void Hit();
    static void funcAd(Var wParam, Var lParam);
    static void funcReward(Var wParam, Var lParam);
    void PhysicsReset();
    [[nodiscard]] Rigidbody* GetRigidbody() const { return m_rigidbody.Get(); }
    [[nodiscard]] TranslateBehaviour* Translate() const { return m_translatebehaviour.Get(); }

protected:
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;
    void OnPhysicsStep() override;
};
