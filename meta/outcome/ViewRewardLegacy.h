#pragma once
// The level-end reward view. It lives on the main UI canvas, so it outlives the
// level scene; the next level's load closes it.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

class ViewRewardLegacy : public Published<ViewRewardLegacy, ViewBehaviour> {
public:

    // Closes the open view, if any.
    static void CloseLegacy();
    // Prepares the next weapon's picture for the view.
    static void Preload() {}
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Opens the view (message callback).
    static void funcON(Var wParam, Var lParam);

};
