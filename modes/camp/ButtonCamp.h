#pragma once
// The HUD's camp button: swaps the current level scene for the camp behind a scene change.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class ButtonCamp : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // wParam: the loaded camp scene.
    void funcCampLoadEnd(Var wParam, Var lParam);
};
