/*
 * Shows a template screen and forwards its first button's click to an event.
 */
#include "studio/template/TemplateScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void TemplateScreen::Show() { gameObject().SetActive(true); }

Ref<Button> TemplateScreen::WireFirstButton(Event<>& action) {
    Button* button = gameObject().GetComponentInChildren<Button>(true);
    // The handler keeps a reference to the event, so the event must live as long as the button can
    // be clicked.
    if (button) button->onClick.Add([&action] { action.Invoke(); });
    return button;
}

REGISTER_COMPONENT(TemplateScreen, BaseScreen);
