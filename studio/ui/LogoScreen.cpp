/*
 * Shows a logo for showTime seconds, then hides it and notifies listeners; the first instance
 * created holds the shared slot that Active reads.
 */
#include "studio/ui/LogoScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {
const bool reset = RunReset::Register([] { LogoScreen::Instance.Reset(); });
}

bool LogoScreen::Active() { return Instance && Instance->gameObject().activeInHierarchy(); }

void LogoScreen::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
}

void LogoScreen::OnBegin() { StartRoutine(DeactivateRoutine()); }

::Routine LogoScreen::DeactivateRoutine() {
    // Waits in real time, so a changed time scale does not stretch the logo.
    co_await WaitForSecondsRealtime{showTime};
    // Hidden before the notification, so listeners already see Active return false.
    gameObject().SetActive(false);
    DeactivateAction.Invoke();
}

REGISTER_COMPONENT(LogoScreen, Behaviour, FIELD(LogoScreen, showTime));
