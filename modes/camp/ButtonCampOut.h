#pragma once
// The camp's exit button: loads what is pending (the current challenge, a tournament,
// a hard level, else the current stage) and unloads the camp.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class ButtonCampOut : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // wParam: the loaded target scene.
    void funcStageLoadEnd(Var wParam, Var lParam);
};
