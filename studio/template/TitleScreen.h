#pragma once
// The starter template's title screen: its first button starts the game.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "studio/ui/BaseScreen.h"

class Button;

class TitleScreen : public BaseScreen {
public:
    Event<> StartAction;   // run by the button's click

    void Init() override {}
    // Activates the screen (no ShowAction).
    void Show() override;
    void OnClickBackButton() override {}

protected:
    void OnCreated() override;

private:
    Ref<Button> startButton;   // the first button among the children; may be empty
};
