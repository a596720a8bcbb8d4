#pragma once
// The stage controllers of the conveyor-belt and roulette minigames; both levels end
// by the minigame rules. The conveyor's takes its belts' targets with it.

#include "modes/minigames/MinigameStageBehaviour.h"

namespace Minigame::ConveyorBelt {

class ConveyorBeltStageBehaviour : public MinigameStageBehaviour {
public:
    // The base, then every conveyor target's object goes too.
    void OnDestroyed() override;
};

class RouletteStageBehaviour : public MinigameStageBehaviour {};

}  // namespace Minigame::ConveyorBelt
