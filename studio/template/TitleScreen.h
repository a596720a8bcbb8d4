#pragma once
// The starter template's title screen: its first button starts the game.

#include "studio/template/TemplateScreen.h"

class TitleScreen : public TemplateScreen {
public:
    Event<> StartAction;   // run by the button's click

protected:
    void OnCreated() override { startButton = WireFirstButton(StartAction); }

private:
    Ref<Button> startButton;   // may be empty
};
