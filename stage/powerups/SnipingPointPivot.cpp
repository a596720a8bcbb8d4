/*
 * Turns the pivot that carries the rifle and the minigun and swaps which of the two is active.
 * Hide() and Show() only store a start and a goal rotation and enable the component; Tick() then
 * blends between them and disables it again. The swap methods exchange the weapons at once, so a
 * Hide() has to finish before them if the change is to happen out of view.
 */
#include "stage/powerups/SnipingPointPivot.h"

#include "framework/messages/MessageQueue.h"
#include "framework/tweens/Easing.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/powerups/MinigunBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"

void SnipingPointPivot::OnCreated() {
    // Minigun() calls this on each use. Without the guard a repeat call would disable the
    // component and freeze a turn halfway.
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    m_weapon = GetComponentInChildren<WeaponBehaviour>(true);
    m_minigun = GetComponentInChildren<MinigunBehaviour>(true);
    SetEnabled(false);
}

void SnipingPointPivot::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void SnipingPointPivot::Tick() {
    // Two units a second make a turn of 0.5 s: after 0.25 s fLerp is 0.5, the middle of the blend.
    fLerp += 2.0f * Time::deltaTime;
    const float t = Mathf::Clamp01(fLerp);
    transform().localRotation = Easing::Nlerp(start_rotation, dest_rotation, t);
    if (fLerp >= 1.0f) Enable(false);
}

void SnipingPointPivot::Hide() {
    start_rotation = transform().localRotation;
    Vector3 angles = transform().localEulerAngles();
    angles.y = -90.0f;
    dest_rotation = Rotation::Euler(angles);
    fLerp = 0.0f;
    Enable(true);
}

void SnipingPointPivot::Show() {
    // Starting from the present rotation lets a Show() during an unfinished Hide() turn back
    // without a jump.
    start_rotation = transform().localRotation;
    dest_rotation = Rotation::Identity();
    fLerp = 0.0f;
    Enable(true);
}

WeaponBehaviour* SnipingPointPivot::Weapon() {
    if (!m_weapon) m_weapon = GetComponentInChildren<WeaponBehaviour>(true);
    return m_weapon.Get();
}

MinigunBehaviour* SnipingPointPivot::Minigun() {
    OnCreated();
    return m_minigun.Get();
}

void SnipingPointPivot::funcChangeMinigunAndShow(Var, Var) {
    if (WeaponBehaviour* rifle = Weapon()) rifle->gameObject().SetActive(false);
    MinigunBehaviour* minigun = Minigun();
    if (minigun) minigun->gameObject().SetActive(true);
    Show();
    // The delay equals the length of the turn that Show() has just started.
    if (minigun) MessageQueue::ON(Callback(minigun, &MinigunBehaviour::funcFirestart), {}, {}, 0.5f);
}

void SnipingPointPivot::funcChangeSniperAndShow(Var, Var) {
    if (WeaponBehaviour* rifle = Weapon()) rifle->gameObject().SetActive(true);
    if (MinigunBehaviour* minigun = Minigun()) minigun->gameObject().SetActive(false);
    Show();
    MessageQueue::ON(Callback(this, &SnipingPointPivot::funcMainUIActive), {}, {}, 0.5f);
}

void SnipingPointPivot::funcMainUIActive(Var, Var) {
    if (TargetBehaviour::GetLifeTargets() > 0) InterfaceEventListener::SnipeScreen(true);
}

REGISTER_COMPONENT(SnipingPointPivot, TransformBehaviour, FIELD(SnipingPointPivot, m_weapon),
                   FIELD(SnipingPointPivot, m_minigun));
