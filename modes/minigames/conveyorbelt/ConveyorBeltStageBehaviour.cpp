/*
 * Adds one duty to the minigame stage, clearing conveyor targets when the stage is destroyed, and
 * registers both stage types. The targets are found through their shared static list, so the stage
 * needs no link to any belt.
 */
#include "modes/minigames/conveyorbelt/ConveyorBeltStageBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "modes/minigames/conveyorbelt/ConveyorTargetBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace Minigame::ConveyorBelt {

void ConveyorBeltStageBehaviour::OnDestroyed() {
    MinigameStageBehaviour::OnDestroyed();
    // A copy, since each destruction carried out at once (a scene unload) leaves the list.
    const std::vector<Ref<ConveyorTargetBehaviour>> targets = ConveyorTargetBehaviour::ConveyorTargets;
    // The list also holds targets switched off by a hit, so those are destroyed here too;
    // references that have gone null are passed over.
    for (const Ref<ConveyorTargetBehaviour>& target : targets)
        if (ConveyorTargetBehaviour* alive = target.Get()) LibraryBase::Destroy(&alive->gameObject());
}

}  // namespace Minigame::ConveyorBelt

namespace {

const bool registeredConveyor [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::ConveyorBelt::ConveyorBeltStageBehaviour>(
        "Minigame.ConveyorBelt.ConveyorBeltStageBehaviour", "Minigame.MinigameStageBehaviour", {});
// This type overrides nothing, so it runs on the minigame base alone under its own registered
// name.
const bool registeredRoulette [[maybe_unused]] = ComponentRegistry::Register<Minigame::ConveyorBelt::RouletteStageBehaviour>(
    "Minigame.ConveyorBelt.RouletteStageBehaviour", "Minigame.MinigameStageBehaviour", {});

}  // namespace
