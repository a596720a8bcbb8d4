/*
 * Looks up the difficulty row of the current stage. Both queries go through Current(), which needs
 * a published controller and a stage, and fall back to a default when it answers null.
 */
#include "stage/targets/DifficultController.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/level/StageBehaviour.h"

void DifficultController::OnCreated() {
    if (!This) Publish(this);
    TransformBehaviour::OnCreated();
}

void DifficultController::OnDestroyed() {
    Withdraw(this);
    TransformBehaviour::OnDestroyed();
}

const tagDifficultLevel* DifficultController::Get(int level) const {
    // With three rows, levels 0 to 2 are valid. Negative levels are refused before the cast to an
    // unsigned index.
    if (level < 0 || level >= static_cast<int>(Levels.size())) return nullptr;
    return &Levels[static_cast<size_t>(level)];
}

const tagDifficultLevel* DifficultController::Current() {
    // The base is named because the member Get(int) hides the inherited Get().
    const DifficultController* controller = SceneInstance<DifficultController>::Get();
    const StageBehaviour* stage = StageBehaviour::Get();
    return controller && stage ? controller->Get(stage->GetDifficultLevel()) : nullptr;
}

float DifficultController::GetRunSpeed() {
    const tagDifficultLevel* row = Current();
    return row ? row->fSpeed : defaultRunSpeed;
}

float DifficultController::GetRaidRangeWeight() {
    const tagDifficultLevel* row = Current();
    return row ? row->fRaidRangeWeight : defaultRaidRangeWeight;
}

REGISTER_COMPONENT(DifficultController, TransformBehaviour, FIELD(DifficultController, Levels));
