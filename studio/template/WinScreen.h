#pragma once
// The starter template's win screen: its first button goes on to the title.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "studio/ui/BaseScreen.h"

class Button;

class WinScreen : public BaseScreen {
public:
    Event<> NextButtonAction;   // run by the button's click

    void Init() override {}
    // Activates the screen (no ShowAction).
    void Show() override;
    void OnClickBackButton() override {}

protected:
    void OnCreated() override;

private:
    Ref<Button> nextButton;   // the first button among the children; may be empty
};
