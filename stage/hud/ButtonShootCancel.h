#pragma once
// The HUD's shoot-cancel button: while the scope is up it lowers the rifle without a shot.

#include "framework/ui/ButtonBehaviour.h"

class ButtonShootCancel : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
