#pragma once
// The tournament's leaderboard view.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewTournamentLeaderBoard : public Published<ViewTournamentLeaderBoard, ViewBehaviour> {
public:
    // Closes the open view, if any.
    static void Close();
};
