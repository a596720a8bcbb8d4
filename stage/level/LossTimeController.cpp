#include "stage/level/LossTimeController.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/level/StageBehaviour.h"
void LossTimeController::Active() {
    if (LossTimeController* controller = This.Get()) controller->SetEnabled(true);
}

void LossTimeController::Inactive() {
    if (LossTimeController* controller = This.Get()) controller->SetEnabled(false);
}

void LossTimeController::StageStart() {
    StageBehaviour* stage = StageBehaviour::Get();
    SetEnabled(!stage || stage->IsMinigame());
}

REGISTER_COMPONENT(LossTimeController, TransformBehaviour);
