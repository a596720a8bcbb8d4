/*
 * Chooses the next board to raise from those listed at creation. Tick does nothing while m_target
 * is in play, so that one reference both keeps boards from overlapping and tells the draw which
 * one to leave out.
 */
#include "modes/minigames/targetboard/TargetBoardController.h"

#include "framework/data/LibraryBase.h"
#include "modes/minigames/targetboard/TargetBoard.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/level/StageBehaviour.h"

namespace Minigame::TargetBoard {

void TargetBoardController::OnCreated() {
    TargetBoards.clear();
    for (class TargetBoard* board : gameObject().GetComponentsInChildren<class TargetBoard>()) TargetBoards.emplace_back(board);
}

bool TargetBoardController::IsLife() const {
    for (const Ref<class TargetBoard>& board : TargetBoards)
        if (board && board->isLife) return true;
    return false;
}

void TargetBoardController::Tick() {
    if (const class TargetBoard* last = m_target.Get(); last && last->IsAction()) return;
    StageBehaviour* stage = StageBehaviour::Get();
    // With no stage found, the boards keep coming.
    if (stage && stage->IsSuccess()) return;
    // The draw among the boards other than the last one; a lone board comes again
    // rather than never (drawing until another turns up would never end).
    int others = 0;
    for (const Ref<class TargetBoard>& board : TargetBoards)
        if (board && board != m_target) ++others;
    if (others == 0) {
        if (class TargetBoard* lone = m_target.Get()) lone->ON();
        return;
    }
    int pick = LibraryBase::Random(0, others - 1);
    for (const Ref<class TargetBoard>& board : TargetBoards) {
        // The tests run left to right, so pick falls only for boards that may be drawn. With
        // boards A, B and C, B raised last and pick 1, A is passed, B does not count and C rises.
        if (!board || board == m_target || pick-- > 0) continue;
        m_target = board;
        board->ON();
        return;
    }
}

}  // namespace Minigame::TargetBoard

static const bool registeredTargetBoardController [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::TargetBoard::TargetBoardController>(
        "Minigame.TargetBoard.TargetBoardController", "Behaviour", {});
