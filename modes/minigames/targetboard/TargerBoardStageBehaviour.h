#pragma once
// The stage controller of the target-board minigame: it keeps the board controller
// found below it. The level ends by the minigame rules: out of bullets, or timed.

#include "modes/minigames/MinigameStageBehaviour.h"

namespace Minigame::TargetBoard {

class TargetBoardController;

class TargerBoardStageBehaviour : public MinigameStageBehaviour {
public:
    Ref<TargetBoardController> m_controller;

    void OnCreated() override;
};

}  // namespace Minigame::TargetBoard
