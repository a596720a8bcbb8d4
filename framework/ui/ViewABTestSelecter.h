#pragma once
// The developer's A/B variant chooser. Nothing in the game opens it; opened, it
// removes the start-up logo cover so that it is seen at start-up.

#include "framework/ui/ViewBehaviour.h"

class ViewABTestSelecter : public ViewBehaviour {
public:
    // Makes the "ABTest" template on the main UI canvas and destroys the logo cover.
    static void ON();
};
