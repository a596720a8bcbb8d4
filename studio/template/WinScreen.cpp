#include "studio/template/WinScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void WinScreen::OnCreated() {
    nextButton = gameObject().GetComponentInChildren<Button>(true);
    if (nextButton) nextButton->onClick.Add([this] { NextButtonAction.Invoke(); });
}

void WinScreen::Show() { gameObject().SetActive(true); }

REGISTER_COMPONENT(WinScreen, BaseScreen);
