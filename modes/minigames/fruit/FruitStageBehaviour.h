#pragma once
// The stage controller of the fruit minigame; the level ends by the minigame rules.

#include "modes/minigames/MinigameStageBehaviour.h"

namespace Minigame::Fruit {

class FruitStageBehaviour : public MinigameStageBehaviour {
public:
    [[nodiscard]] float GetMinimumCameraPosition() override { return 0.35f; }
};

}  // namespace Minigame::Fruit
