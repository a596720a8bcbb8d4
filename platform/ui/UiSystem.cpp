/*
 * Joins the UI to the running engine and, at the UI step, refreshes canvases before pointer events
 * go out, so that hits are tested against current layout.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/RunReset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {
UiSystem& Instance() {
    static UiSystem system;
    return system;
}
// Every engine starts without it (a new engine resets run state).
bool installed = false;
const bool reset = RunReset::Register([] { installed = false; });
}  // namespace

void UiSystem::Install() {
    // The system object outlives engines, so this flag, cleared on run reset, prevents a second
    // AddSystem.
    if (installed || !Engine::Exists()) return;
    Engine::Current().AddSystem(Instance());
    installed = true;
}

void UiSystem::DeliverUiEvents() {
    Canvas::RefreshChanged();
    if (EventSystem* events = EventSystem::current()) events->DeliverPointerEvents();
}
