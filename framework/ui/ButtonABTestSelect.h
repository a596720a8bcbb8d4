#pragma once
// A button of the developer's A/B variant chooser: sets the switches as the
// publisher SDK's readiness would with this button's variant as the remote value,
// starts the game and closes the chooser.

#include "framework/ui/ButtonBehaviour.h"

class ButtonABTestSelect : public ButtonBehaviour {
public:
    int index = -1;   // the variant chosen; -1 is the SDK's "no remote value"

    // With the SDK's listener present, only after the SDK has reported readiness.
    [[nodiscard]] bool IsAllow() override;
    bool ONCLICK() override;
};
