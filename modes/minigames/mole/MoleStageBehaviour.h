#pragma once
// The stage controller of the mole minigame; the level ends by the minigame rules.

#include "modes/minigames/MinigameStageBehaviour.h"

namespace Minigame::Mole {

class MoleStageBehaviour : public MinigameStageBehaviour {};

}  // namespace Minigame::Mole
