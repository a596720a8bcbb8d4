#pragma once
// The HUD's home button: starts the level again.

#include "framework/ui/ButtonBehaviour.h"

class ButtonHome : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
