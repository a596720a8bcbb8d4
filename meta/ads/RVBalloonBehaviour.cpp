/*
 * Runs the life of the reward balloon. Tick counts the remaining time, bobs the child, fills the
 * ring and may open the advert countdown, while OnPhysicsStep moves the root, first towards the
 * screen centre and then off screen. Both phases depend on the shared `delay`. A hit destroys the
 * balloon and starts a chain of callbacks from advert to reward.
 */
#include "meta/ads/RVBalloonBehaviour.h"

#include "framework/data/Item.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/ScreenInterface.h"
#include "meta/ads/FSFController.h"
#include "meta/ads/ViewADCountdown.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "stage/level/RVName.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this many seconds of life the balloon leaves; the ring is full there.
constexpr float kLeaveAt = 6.0f;
// Seconds left when the balloon checks, once, whether to open the advert countdown.
constexpr float kCountdownAt = 5.0f;
// The z given to ScreenToWorldPoint for both movement goals, so the balloon drifts and leaves at
// the same depth.
constexpr float kDepth = 50.0f;
}  // namespace

void RVBalloonBehaviour::OnCreated() {
    TransformBehaviour::OnCreated();
    m_rigidbody = GetComponentInChildren<Rigidbody>(true);
    m_child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    m_translatebehaviour = GetComponentInChildren<TranslateBehaviour>(true);
}

void RVBalloonBehaviour::OnBegin() {
    TransformBehaviour::OnBegin();
    // Replaces any delay loaded from content, so each balloon starts with its full time.
    delay = fTime;
}

void RVBalloonBehaviour::Tick() {
    if (::Transform* child = m_child.Get())
        child->localPosition = Vector3(0.0f, std::cos(Time::time * 0.35f) * 0.65f, 0.0f);
    // With 20 s left the fill is 0, with 13 s it is 0.5 and with 6 s it is 1.
    if (::Image* ring = m_fillAmount.Get()) ring->SetFillAmount(1.0f - (delay - kLeaveAt) / 14.0f);
    delay -= Time::deltaTime;
    if (delay <= 0.0f) {
        LibraryBase::Destroy(&gameObject());
        return;
    }
    // This isTrigger is the balloon's own flag, separate from the timer's. It is set even when the
    // timer is not armed, so the check happens once; without a timer it stays unset and the check
    // is repeated next tick.
    if (!isTrigger && delay <= kCountdownAt && FSFController::Get()) {
        if (FSFController::Get()->isTrigger) ViewADCountdown::ON();
        isTrigger = true;
    }
}

void RVBalloonBehaviour::OnPhysicsStep() {
    const float s = ScreenInterface::GetScreenSize();
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    const float dt = Time::fixedDeltaTime;
    if (delay >= kLeaveAt) {
        const Vector3 centre = LibraryBase::ScreenToWorldPoint(Vector3(w * 0.5f, h * 0.5f, kDepth));
        const Vector3 at = transform().position();
        // Moves by a share of the remaining distance, so the drift slows near the centre. A 0.02 s
        // step covers 0.17 percent of it; the clamp prevents overshooting on a long step.
        transform().SetPosition(at + (centre - at) * std::clamp(dt * 0.085f, 0.0f, 1.0f));
    } else {
        // The goal lies past the screen's edge in both width and height. Leaving uses the plain
        // step time, 2 percent of the distance for 0.02 s, so it is much quicker than the drift.
        const Vector3 away = LibraryBase::ScreenToWorldPoint(Vector3(w + 50.0f * s, h + 50.0f * s, kDepth));
        const Vector3 at = transform().position();
        transform().SetPosition(at + (away - at) * std::clamp(dt, 0.0f, 1.0f));
        // The body is removed on the first leaving step; clearing the reference keeps later steps
        // from destroying it again.
        if (Rigidbody* body = m_rigidbody.Get()) {
            Object::Destroy(body);
            m_rigidbody.Reset();
        }
    }
    // Any speed the body has picked up is cancelled, so only the moves above carry the balloon.
    if (Rigidbody* body = m_rigidbody.Get(); body && glm::length(body->velocity()) > 0.0f) PhysicsReset();
}

void RVBalloonBehaviour::PhysicsReset() {
    if (Rigidbody* body = m_rigidbody.Get()) body->SetVelocity(Vector3(0.0f));
}

// The timer restarts first, which also disarms it, so a shot fired while the advert is pending
// does not open the countdown.
void RVBalloonBehaviour::Hit() {
    if (FSFController* timer = FSFController::Get()) timer->Reset();
    EffectBase::ON(transform().position(), "Effects/BalloonEffect");
    LibraryBase::Destroy(&gameObject());
    // The callback is given no instance, so the chain does not depend on this balloon, which has
    // just been destroyed.
    MessageQueue::ON(Callback(&RVBalloonBehaviour::funcAd), 1.0f);
}

void RVBalloonBehaviour::funcAd(Var, Var) {
    TessellonEventListener::Ad(RVName::Radar_Balloon, Callback(&RVBalloonBehaviour::funcReward));
}

// The timer restarts again here, so the pace is counted from the reward rather than from the hit.
void RVBalloonBehaviour::funcReward(Var, Var) {
    Item::In(ITEM::RADAR, 1);
    if (FSFController* timer = FSFController::Get()) timer->Reset();
}

REGISTER_COMPONENT(RVBalloonBehaviour, TransformBehaviour, FIELD(RVBalloonBehaviour, delay),
                   FIELD(RVBalloonBehaviour, m_fillAmount));
