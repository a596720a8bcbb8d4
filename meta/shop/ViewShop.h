#pragma once
// The shop view (template "Shop" on the main UI canvas). While it is open the play
// controller takes no touch and the take controller waits.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewShop : public Published<ViewShop, ViewBehaviour> {
public:
    // Opens the shop unless it is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
