#pragma once
// The starter template's screens: shown by activating them (without ShowAction),
// nothing to set up and no back key of their own; a screen with a button wires its
// first button to one of its events.

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "studio/ui/BaseScreen.h"

class Button;

class TemplateScreen : public BaseScreen {
public:
    void Init() override {}
    void Show() override;
    void OnClickBackButton() override {}

protected:
    // The first button among the children; its click runs `action`. Empty without one.
    Ref<Button> WireFirstButton(Event<>& action);
};
