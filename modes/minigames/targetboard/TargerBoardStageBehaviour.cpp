/*
 * Adds to the minigame stage's set-up a lookup of the board controller, kept in m_controller.
 */
#include "modes/minigames/targetboard/TargerBoardStageBehaviour.h"

#include "modes/minigames/targetboard/TargetBoardController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace Minigame::TargetBoard {

void TargerBoardStageBehaviour::OnCreated() {
    MinigameStageBehaviour::OnCreated();
    // Inactive objects are left out of this search, so m_controller stays empty when no controller
    // is active at this point.
    m_controller = gameObject().GetComponentInChildren<TargetBoardController>();
}

}  // namespace Minigame::TargetBoard

static const bool registeredTargerBoardStageBehaviour [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::TargetBoard::TargerBoardStageBehaviour>(
        "Minigame.TargetBoard.TargerBoardStageBehaviour", "Minigame.MinigameStageBehaviour", {});
