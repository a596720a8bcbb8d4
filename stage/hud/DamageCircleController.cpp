/*
 * Turns the world position of a hit into a flash on one of four arcs. The controller picks the
 * circle for the weapon in hand, the circle projects the position to the screen and picks the
 * side, and the arc sets its graphics to full alpha. From there each arc fades by itself in its
 * own tick, so several sides can be fading at once.
 */
#include "stage/hud/DamageCircleController.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <algorithm>
#include <numbers>

// --- arc ----------------------------------------------------------------------------

void DamageArc::OnCreated() {
    // A set transform marks creation as done, so a second call does not collect the graphics
    // again.
    if (m_transform) return;
    RectTransformBehaviour::OnCreated();
    Graphics.clear();
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) Graphics.emplace_back(graphic);
}

void DamageArc::ON(Vector3) {
    // Creation may not have run yet when the first hit arrives, and without it the list of
    // graphics would be empty.
    if (!m_transform) OnCreated();
    // A hit during a fade goes straight back to full alpha, so the fade starts over.
    for (const Ref<Graphic>& graphic : Graphics)
        if (Graphic* shown = graphic.Get()) shown->color.a = 1.0f;
    gameObject().SetActive(true);
}

void DamageArc::Tick() {
    // Scaled by frame time: at 60 frames a second each frame takes off 0.05, so full alpha lasts
    // 20 frames.
    const float fade = fadePerSecond * Time::deltaTime;
    for (const Ref<Graphic>& graphic : Graphics)
        if (Graphic* shown = graphic.Get(); shown && shown->color.a > 0.0f)
            shown->color.a = std::max(shown->color.a - fade, 0.0f);
}

// --- circle ---------------------------------------------------------------------------

DamageCircle::Side DamageCircle::SideOf(Vector2 point, Vector2 centre) {
    // The angle of (centre - point), 0 to 2 pi from +x toward +y.
    const float angle = LibraryBase::GetAngle(point.x, -point.y, centre.x, -centre.y);
    // The added eighth of a turn centres each quarter on an axis. A point straight right of the
    // centre has the angle pi, and (pi + pi/4) / (pi/2) = 2.5 is cut to 2, the right side.
    const int quarter = static_cast<int>((angle + std::numbers::pi_v<float> / 4.0f) / (std::numbers::pi_v<float> / 2.0f));
    switch (quarter) {
        case 1: return Side::DOWN;
        case 2: return Side::RIGHT;
        case 3: return Side::UP;
        // Left lies across the wrap of the angle: just above 0 gives quarter 0, just below 2 pi
        // gives quarter 4, and both end here.
        default: return Side::LEFT;
    }
}

DamageArc* DamageCircle::Arc(Side side) const {
    switch (side) {
        case Side::DOWN: return m_down.Get();
        case Side::RIGHT: return m_right.Get();
        case Side::UP: return m_up.Get();
        case Side::LEFT: break;
    }
    return m_left.Get();
}

void DamageCircle::ON(Vector3 position) {
    const Vector2 point = LibraryBase::WorldToScreenPoint(position);
    const Vector2 centre(static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f);
    if (DamageArc* arc = Arc(SideOf(point, centre))) arc->ON(position);
}

// --- controller -------------------------------------------------------------------------

void DamageCircleController::OnCreated() {
    if (!This) Publish(this);
    TransformBehaviour::OnCreated();
}

void DamageCircleController::OnDestroyed() {
    Withdraw(this);
    TransformBehaviour::OnDestroyed();
}

DamageCircle* DamageCircleController::GetScope() const {
    const WeaponBehaviour* weapon = WeaponBehaviour::Get();
    if (!weapon) return nullptr;
    switch (weapon->Type()) {
        case ASSET_CATEGORY::RIFLE: return m_rifle.Get();
        case ASSET_CATEGORY::SHOTGUN: return m_shotgun.Get();
        case ASSET_CATEGORY::PISTOL: return m_pistol.Get();
        // Any category without a case of its own uses the sniper circle.
        default: return m_sniper.Get();
    }
}

void DamageCircleController::ON(Vector3 position) {
    DamageCircle* circle = GetScope();
    if (!circle) return;
    // Shown before the arc is lit, because a reset leaves the circle's object inactive and an arc
    // below it would stay hidden.
    circle->gameObject().SetActive(true);
    circle->ON(position);
}

void DamageCircleController::Reset() {
    const DamageCircleController* controller = Get();
    if (!controller) return;
    // Goes through all four circles, not just the current weapon's, since the weapon may have
    // changed after a circle was shown; unset ones are passed over.
    for (const Ref<DamageCircle>* circle :
         {&controller->m_sniper, &controller->m_pistol, &controller->m_shotgun, &controller->m_rifle})
        if (DamageCircle* shown = circle->Get()) shown->gameObject().SetActive(false);
}

REGISTER_COMPONENT(DamageArc, RectTransformBehaviour);
REGISTER_COMPONENT(DamageCircle, RectTransformBehaviour, FIELD(DamageCircle, m_left), FIELD(DamageCircle, m_right),
                   FIELD(DamageCircle, m_up), FIELD(DamageCircle, m_down));
REGISTER_COMPONENT(DamageCircleController, TransformBehaviour, FIELD(DamageCircleController, m_sniper),
                   FIELD(DamageCircleController, m_pistol), FIELD(DamageCircleController, m_shotgun),
                   FIELD(DamageCircleController, m_rifle));
