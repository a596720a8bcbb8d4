#pragma once
// Raises the boards of the target-board minigame one at a time: as soon as no board
// is in play it raises another, never the one raised last (unless it is the only
// one), until the stage's success test answers true.

#include "platform/scene/Behaviour.h"

#include <vector>

namespace Minigame::TargetBoard {

class TargetBoard;

class TargetBoardController : public Behaviour {
public:
    std::vector<Ref<class TargetBoard>> TargetBoards;   // the boards below it active at its creation
    Ref<class TargetBoard> m_target;                    // the board raised last

    [[nodiscard]] class TargetBoard* TargetBoard() const { return m_target.Get(); }
    // Whether any board is alive.
    [[nodiscard]] bool IsLife() const;

protected:
    void OnCreated() override;
    void Tick() override;
};

}  // namespace Minigame::TargetBoard
