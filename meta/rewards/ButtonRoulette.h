#pragma once
// The HUD's free-roulette button: opens the roulette view.

#include "framework/ui/ButtonBehaviour.h"

class ButtonRoulette : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
