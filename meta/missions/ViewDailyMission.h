#pragma once
// The daily-mission view (template "DailyMission" on the main UI canvas).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewDailyMission : public Published<ViewDailyMission, ViewBehaviour> {
public:
    // Opens the view unless it is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
