/*
 * Adds up idle time in frames where the HUD and the humans permit a hint, and raises the hint once
 * the sum passes fActiveTime.
 */
#include "stage/aim/HintController.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/HumanBehaviour.h"

void HintController::Reset() {
    if (HintController* controller = This.Get()) controller->fTime = 0.0f;
}

void HintController::Tick() {
    using HUD = InterfaceEventListener;
    // A frame that returns here keeps fTime, so the count pauses and does not start over.
    if (HUD::IsScope() || HUD::IsMain() || !HumanBehaviour::IsLifes() || HUD::IsHint() || HUD::IsCancel()) return;
    fTime += Time::deltaTime;
    if (fTime > fActiveTime) HUD::Hint(true);
}

REGISTER_COMPONENT(HintController, FrameworkBehaviour);
