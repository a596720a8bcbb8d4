#pragma once
// The starter template's win screen: its first button goes back to the title.

#include "studio/template/TemplateScreen.h"

class WinScreen : public TemplateScreen {
public:
    Event<> NextButtonAction;   // run by the button's click

protected:
    void OnCreated() override { nextButton = WireFirstButton(NextButtonAction); }

private:
    Ref<Button> nextButton;   // may be empty
};
