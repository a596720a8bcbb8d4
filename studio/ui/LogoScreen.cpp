#include "studio/ui/LogoScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {
const bool reset = RunReset::Register([] { LogoScreen::Instance.Reset(); });
}

void LogoScreen::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
}

REGISTER_COMPONENT(LogoScreen, Behaviour, FIELD(LogoScreen, showTime));
