/*
 * Decides when the gallery is won from the targets listed at creation. IsSuccess keeps no result
 * but asks the targets afresh on each call, and OnHit acts on its answer.
 */
#include "modes/minigames/shrink/ShrinkStageBehaviour.h"

#include "modes/minigames/shrink/ShrinkTarget.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiOperations.h"
#include "stage/aim/PlayerController.h"

namespace Minigame::Shrink {

void ShrinkStageBehaviour::OnCreated() {
    MinigameStageBehaviour::OnCreated();
    Targets.clear();
    for (ShrinkTarget* target : gameObject().GetComponentsInChildren<ShrinkTarget>()) Targets.emplace_back(target);
}

bool ShrinkStageBehaviour::IsSuccess() {
    // Empty references count as fallen, and a gallery with no targets at all counts as won.
    for (const Ref<ShrinkTarget>& target : Targets)
        if (target && target->IsLife()) return false;
    return true;
}

void ShrinkStageBehaviour::OnHit() {
    if (IsSuccess()) PlayerController::ClearCheck();
}

}  // namespace Minigame::Shrink

namespace {

using Minigame::Shrink::ShrinkStageBehaviour;

const bool registered [[maybe_unused]] = ComponentRegistry::Register<ShrinkStageBehaviour>(
    "Minigame.Shrink.ShrinkStageBehaviour", "Minigame.MinigameStageBehaviour", {});
// Makes OnHit callable by name from scene events; the object and pointer data passed along are not
// used.
const bool onHit [[maybe_unused]] = UiOperations::Register<ShrinkStageBehaviour>(
    "Minigame.Shrink.ShrinkStageBehaviour", "OnHit",
    [](ShrinkStageBehaviour& stage, Object*, PointerEventData*) { stage.OnHit(); });

}  // namespace
