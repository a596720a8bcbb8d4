#include "studio/template/TitleScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void TitleScreen::OnCreated() {
    startButton = gameObject().GetComponentInChildren<Button>(true);
    if (startButton) startButton->onClick.Add([this] { StartAction.Invoke(); });
}

void TitleScreen::Show() { gameObject().SetActive(true); }

REGISTER_COMPONENT(TitleScreen, BaseScreen);
