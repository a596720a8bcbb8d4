#include "studio/template/PlayScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void PlayScreen::Show() { gameObject().SetActive(true); }

REGISTER_COMPONENT(PlayScreen, BaseScreen);
