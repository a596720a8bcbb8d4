/*
 * A click that passes IsAllow runs ONCLICK, which hands the variant to ABTest before the start-up
 * call, so the switches are set by the time the game starts. The chooser is released last.
 */
#include "framework/ui/ButtonABTestSelect.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/content/ComponentRegistry.h"

bool ButtonABTestSelect::IsAllow() { return !TessellonEventListener::Is() || TessellonEventListener::IsConnect(); }

bool ButtonABTestSelect::ONCLICK() {
    ViewBehaviour* view = View();
    // Without a view nothing is initialised or started.
    if (!view) return true;
    // The same calls as the SDK's readiness, in the same order.
    ABTest::InitializeForVariant(index);
    if (ApplicationBehaviour* application = ApplicationBehaviourBase::This.Get()) application->funcStartup({}, {});
    view->Release();
    return true;
}

REGISTER_COMPONENT(ButtonABTestSelect, ButtonBehaviour, FIELD(ButtonABTestSelect, index));
