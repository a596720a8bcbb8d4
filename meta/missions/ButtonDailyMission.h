#pragma once
// The HUD's daily-mission button: opens the daily-mission view.

#include "framework/ui/ButtonBehaviour.h"

class ButtonDailyMission : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
