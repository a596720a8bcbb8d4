/*
 * Keeps each target in a shared list from its set-up until its destruction, the list the conveyor
 * stage uses for its clean-up. Set-up may be triggered by the engine or earlier by the belt asking
 * for the move.
 */
#include "modes/minigames/conveyorbelt/ConveyorTargetBehaviour.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace {
// The static list outlives a single run, so it is emptied on a run reset.
const bool reset = RunReset::Register([] { ConveyorTargetBehaviour::ConveyorTargets.clear(); });
}  // namespace

void ConveyorTargetBehaviour::OnCreated() { SetUp(); }

void ConveyorTargetBehaviour::SetUp() {
    // OnCreated can follow an earlier call through Translate; the flag stops the base set-up from
    // running twice and the target from being listed twice.
    if (isSetUp) return;
    isSetUp = true;
    TargetBehaviour::OnCreated();
    m_translate = gameObject().GetComponent<TranslateBehaviour>();
    ConveyorTargets.emplace_back(this);
}

TranslateBehaviour* ConveyorTargetBehaviour::Translate() {
    SetUp();
    return m_translate.Get();
}

void ConveyorTargetBehaviour::OnDestroyed() {
    TargetBehaviour::OnDestroyed();
    // The raw pointer is compared because a reference to an object being destroyed may already
    // read as null. Dead entries are dropped in the same pass.
    std::erase_if(ConveyorTargets, [this](const Ref<ConveyorTargetBehaviour>& target) {
        return target.Raw() == this || !target;
    });
}

void ConveyorTargetBehaviour::OnActivated() {
    if (Text* score = m_score.Get()) score->text = std::to_string(Score);
}

bool ConveyorTargetBehaviour::OnHit(RaycastHit hit) {
    // When the base refuses the hit, the target stays active and keeps riding.
    if (!TargetBehaviour::OnHit(hit, true)) return false;
    gameObject().SetActive(false);
    return true;
}

REGISTER_COMPONENT(ConveyorTargetBehaviour, TargetBehaviour, FIELD(ConveyorTargetBehaviour, m_score));
