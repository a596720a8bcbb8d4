#pragma once
// The no-connection notice: at most one is open; its template holds its own close button.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewNotOnline : public Published<ViewNotOnline, ViewBehaviour> {
public:

    // Makes the "NotOnline" template on the main UI canvas unless a notice is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

};
