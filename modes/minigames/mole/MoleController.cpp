/*
 * Picks which moles rise: Tick waits until Mole::Actives is empty, then draws from the list made
 * at creation, using the growing Actives both to fill the wave and to set each mole's points.
 */
#include "modes/minigames/mole/MoleController.h"

#include "framework/data/LibraryBase.h"
#include "modes/minigames/mole/Mole.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace Minigame::Mole {

int MoleController::ScoreOf(int raised) {
    switch (raised) {
        case 0: return 10;
        case 1: return 20;
        case 2: return 30;
        default: return 10;
    }
}

void MoleController::OnCreated() {
    Moles.clear();
    for (Mole* mole : gameObject().GetComponentsInChildren<Mole>()) Moles.emplace_back(mole);
}

void MoleController::Tick() {
    if (!Mole::Actives.empty() || Moles.empty()) return;
    const size_t wave = static_cast<size_t>(LibraryBase::Random(3, 5));
    // A wave that finds fewer moles to raise within the draws rises with fewer.
    for (int draw = 0; draw < 1000 && Mole::Actives.size() < wave; ++draw) {
        Mole* mole = Moles[static_cast<size_t>(LibraryBase::Random(0, static_cast<int>(Moles.size()) - 1))].Get();
        // Passes over moles this wave has already raised, so a repeated draw neither restarts one
        // nor changes its points.
        if (!mole || (mole->IsAction() && mole->IsLife())) continue;
        // Score comes before ON, whose activation writes it into the text. The mole is not yet in
        // Actives, so a fourth one gets ScoreOf(3) = 10.
        mole->Score = ScoreOf(static_cast<int>(Mole::Actives.size()));
        mole->ON();
    }
}

}  // namespace Minigame::Mole

static const bool registeredMoleController [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::Mole::MoleController>("Minigame.Mole.MoleController", "Behaviour", {});
