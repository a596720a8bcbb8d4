#pragma once
// Raises the waves of the mole minigame: whenever no mole is up, three to five moles
// drawn at random rise, the first worth 10, the second 20, the third 30 and any
// further one 10.

#include "platform/scene/Behaviour.h"

#include <vector>

namespace Minigame::Mole {

class Mole;

class MoleController : public Behaviour {
public:
    std::vector<Ref<Mole>> Moles;   // the moles below it active at its creation

    // The points of the mole raised while `raised` moles are already up.
    [[nodiscard]] static int ScoreOf(int raised);

protected:
    void OnCreated() override;
    void Tick() override;
};

}  // namespace Minigame::Mole
