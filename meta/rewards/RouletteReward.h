#pragma once
// The free roulette view (template "RouletteReward" on the main UI canvas). While it
// is open the play controller takes no touch.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class RouletteReward : public Published<RouletteReward, ViewBehaviour> {
public:
    // Opens the roulette view unless it is open.
    static void ON();
    // Whether the roulette view is open.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
