#include "studio/template/FailScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void FailScreen::OnCreated() {
    nextButton = gameObject().GetComponentInChildren<Button>(true);
    if (nextButton) nextButton->onClick.Add([this] { NextButtonAction.Invoke(); });
}

void FailScreen::Show() { gameObject().SetActive(true); }

REGISTER_COMPONENT(FailScreen, BaseScreen);
