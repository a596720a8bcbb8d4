#pragma once
// The HUD's challenge button: opens the challenge view.

#include "framework/ui/ButtonBehaviour.h"

class ButtonChallenge : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
