#pragma once
// The air strike's confirm view (template "Bombard" on the main UI) with its start button.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"

class ViewBombard : public Published<ViewBombard, ViewBehaviour> {
public:
    // Opens the view unless it is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};

// Confirms the strike: the targeting camera flies and the view closes.
class ButtonBombardStart : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
