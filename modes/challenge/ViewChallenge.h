#pragma once
// The challenge view (template "Challenge" on the main UI canvas).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewChallenge : public Published<ViewChallenge, ViewBehaviour> {
public:
    // Opens a challenge view; every call opens another.
    static void ON();
    // Releases the open view; nothing when none is open.
    static void Close();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
