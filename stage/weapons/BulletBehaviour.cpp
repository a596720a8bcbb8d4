/*
 * Moves the bullet a step per Tick between the two points that ON records. ON has to come first,
 * as it sets the start, the end and the rate that Tick works with, and switches the component on.
 * Arrival switches it off again and queues the reward view.
 */
#include "stage/weapons/BulletBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void BulletBehaviour::OnCreated() {
    Published::OnCreated();
    m_camera = GetComponentInChildren<CameraBehaviour>();
    Enable(false);
}

void BulletBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void BulletBehaviour::ON(Vector3 position, float transit) {
    vStart = Transform()->position();
    vEnd = position;
    fLerp = 0.0f;
    fSpeed = LibraryBase::Divide(1.0f, transit);
    // Without a transit the bullet arrives at its first step instead of never.
    if (transit <= 0.0f) fLerp = 1.0f;
    // The bullet's own animation spans the flight.
    if (Animator* animator = GetComponentInChildren<Animator>()) animator->speed = fSpeed;
    Enable(true);
}

void BulletBehaviour::Tick() {
    ::Transform* own = Transform();
    fLerp += Time::deltaTime * fSpeed;
    // Progress is capped at 1 so that the sine stays on its rising quarter. With fPow 1.5, a
    // progress of 0.25 becomes 0.125 and then sin(0.196), about 0.195 of the way.
    const float eased = std::sin(std::pow(std::min(fLerp, 1.0f), fPow) * std::numbers::pi_v<float> / 2.0f);
    own->SetPosition(vStart + (vEnd - vStart) * std::clamp(eased, 0.0f, 1.0f));
    own->LookAt(vEnd, own->up());
    if (fLerp < 1.0f) return;
    // Lands exactly on the end point, whatever rounding the easing left.
    own->SetPosition(vEnd);
    Enable(false);
    MessageQueue::ON(Callback(&ViewRewardLegacy::funcON), 2.0f);
}

CameraBehaviour* BulletBehaviour::Camera() {
    const BulletBehaviour* bullet = This.Get();
    return bullet ? bullet->m_camera.Get() : nullptr;
}

REGISTER_COMPONENT(BulletBehaviour, TransformBehaviour, FIELD(BulletBehaviour, fPow));
