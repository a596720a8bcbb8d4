#pragma once
// The failure view: opens over a lost level (template "Failed" on the main UI) and
// offers a revive and, outside challenges, a level skip, each for a rewarded video.
// While it is open the level's enemies hold fire, the HUD timer stands still and the
// return of the player's controls leaves the snipe screen hidden.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewFailed : public Published<ViewFailed, ViewBehaviour> {
public:
    Ref<GameObject> m_skip;   // the skip button's object, hidden in challenges

    // Opens the view unless one is open.
    static void ON();
    // Closes the open view, if any.
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

protected:
    // Hides the HUD's snipe screen, hint and items bar, drops the skip in a
    // challenge and reports the failed level.
    void OnBegin() override;
};
