#pragma once
// The stage controller of a tournament level.

#include "platform/core/Var.h"
#include "stage/level/StageBehaviour.h"

class TournamentBehaviour : public StageBehaviour {
public:
    bool isClear = false;   // the end sequence has started

    [[nodiscard]] bool IsSuccess() override;
    // Starts the end sequence once: the pending tournament is no longer stored and the
    // result view opens 3 s later. Answers false, so no level-end reward view opens.
    bool OnClear() override;
    // Message callback: reports the completion, hides the tournament panel and opens
    // the result view; both parameters are ignored.
    void funcFinish(Var wParam, Var lParam);
};
