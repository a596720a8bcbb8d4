/*
 * Switches a screen's object on or off first, then runs the optional callback, which therefore
 * sees the new state.
 */
#include "studio/ui/BaseScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void BaseScreen::Show() {
    gameObject().SetActive(true);
    if (ShowAction) ShowAction();
}

void BaseScreen::Hide() {
    gameObject().SetActive(false);
    if (HideAction) HideAction();
}

REGISTER_COMPONENT(BaseScreen, Behaviour);
