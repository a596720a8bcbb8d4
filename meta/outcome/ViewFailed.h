#pragma once
// The failure view: opens over a lost level (template "Failed" on the main UI).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewFailed : public Published<ViewFailed, ViewBehaviour> {
public:
    // Opens the view unless one is open.
    static void ON();
    // Closes the open view, if any.
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
