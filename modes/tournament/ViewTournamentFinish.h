#pragma once
// The tournament's result view.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewTournamentFinish : public Published<ViewTournamentFinish, ViewBehaviour> {
public:
    // Closes the open view, if any.
    static void OFF();
};
