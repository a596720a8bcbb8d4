/*
 * Counts down game time and ends in one of three ways chosen by the variant flags: spawn the
 * balloon and arm, arm alone, or open the countdown at once. Each ending disables the component,
 * which stops Tick until Reset refills the delay and enables it again. While armed, OnTrigger is
 * what opens the countdown.
 */
#include "meta/ads/FSFController.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "framework/ui/ScreenInterface.h"
#include "meta/ads/RVBalloonBehaviour.h"
#include "meta/ads/ViewADCountdown.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/Transform.h"
#include "stage/level/LAYER.h"

void FSFController::OnBegin() {
    TransformBehaviour::OnBegin();
    Reset();
}

void FSFController::Reset() {
    isTrigger = false;
    fDelay = ABTest::FSFControll;
    Enable(true);
}

void FSFController::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void FSFController::TriggerActive() {
    isTrigger = true;
    Enable(false);
}

// Opening the countdown does not disarm the timer; isTrigger stays set until Reset.
void FSFController::OnTrigger(bool compulsion) {
    if (compulsion || isTrigger) ViewADCountdown::ON();
}

void FSFController::Tick() {
    fDelay -= Time::deltaTime;
    // Once a balloon exists this branch is skipped, so after a restart the delay runs down to zero
    // as in the other variants.
    if (ABTest::RVBalloon && !m_rvballoon) {
        // With a pace of 90 s the balloon comes after 70 s. A pace of 20 s or less spawns it on
        // the first tick.
        if (fDelay <= kBalloonLead) {
            RVBalloon();
            TriggerActive();
        }
        return;
    }
    if (fDelay > 0.0f) return;
    if (ABTest::MLITriggerShoot) {
        TriggerActive();
    } else {
        ViewADCountdown::ON();
        Enable(false);
    }
}

void FSFController::RVBalloon() {
    if (!ABTest::RVBalloon) return;
    const float s = ScreenInterface::GetScreenSize();
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // On a 1024 x 2048 screen s is 1, so the start lies at pixel (462, 999), a little off the
    // centre, at depth 50.
    Vector3 start = LibraryBase::ScreenToWorldPoint(Vector3(w * 0.5f - 50.0f * s, h * 0.5f - 25.0f * s, 50.0f));
    // Set down on the ground below when there is some.
    RaycastHit hit;
    // The field layer's bit is added only for a valid index, since shifting by a negative number
    // is undefined.
    const int mask = (1 << LAYER_BASE::DEFAULT) | (LAYER::FIELD >= 0 ? 1 << LAYER::FIELD : 0);
    // The ray starts 500 above the start point and reaches 500 below it, but only a higher hit is
    // used. With the start at y 10, a hit at 12 lifts the balloon to 12, while a hit at 3 leaves
    // it at 10.
    if (Physics::Raycast(start + Vector3(0.0f, 500.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 1000.0f, mask) &&
        hit.point.y > start.y)
        start = hit.point;
    // The search includes inactive children. If nothing is created, m_rvballoon stays empty.
    if (::Transform* balloon = LibraryBase::Create(start, "RVBalloon"))
        m_rvballoon = balloon->GetComponentInChildren<RVBalloonBehaviour>(true);
    Enable(false);
}

REGISTER_COMPONENT(FSFController, TransformBehaviour, FIELD(FSFController, fDelay), FIELD(FSFController, isTrigger));
