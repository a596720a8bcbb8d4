#pragma once
// The tournament's result view.
//
// Until the view itself is built this is its least: the match's end opens it, the
// computer contestants stop while it is open, and a little later the pending
// tournament is done and the current stage loads, as the leaderboard after the view
// does.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

class ViewTournamentFinish : public Published<ViewTournamentFinish, ViewBehaviour> {
public:
    // Opens the view unless it is open.
    static void ON();
    // Closes the open view, if any.
    static void OFF();
    // Whether the view is open.
    [[nodiscard]] static bool Is();

    static void funcClose(Var wParam = {}, Var lParam = {});
};
