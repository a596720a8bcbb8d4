/*
 * Switches the controller's enabled flag and hides the circle. The static calls reach the
 * published instance, while OnBegin and StageStart decide from the current stage.
 */
#include "stage/level/LossTimeController.h"

#include "framework/ui/StickBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/level/StageBehaviour.h"

void LossTimeController::Active() {
    if (LossTimeController* controller = This.Get()) controller->Enable(true);
}

void LossTimeController::Inactive() {
    if (LossTimeController* controller = This.Get()) controller->Enable(false);
}

// Without a stage the flag stays as it was.
void LossTimeController::OnBegin() {
    if (StageBehaviour* stage = StageBehaviour::Get(); stage && stage->IsMinigame()) Enable(false);
}

void LossTimeController::StageStart() {
    HideCircle();
    StageBehaviour* stage = StageBehaviour::Get();
    // On a stage that is not a minigame the flag is left untouched here, so an earlier Active or
    // Inactive still holds.
    if (!stage || stage->IsMinigame()) Enable(true);
}

void LossTimeController::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void LossTimeController::Scope() { HideCircle(); }

void LossTimeController::HideCircle() {
    if (StickBehaviour* circle = m_circle.Get(); circle && circle->gameObject().activeSelf())
        circle->gameObject().SetActive(false);
}

REGISTER_COMPONENT(LossTimeController, FrameworkBehaviour, FIELD(LossTimeController, m_circle));
