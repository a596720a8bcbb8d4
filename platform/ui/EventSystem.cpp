#include "platform/ui/EventSystem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
Ref<EventSystem> active;
const bool reset = RunReset::Register([] { active.Reset(); });
}  // namespace

EventSystem* EventSystem::current() { return active.Get(); }
void EventSystem::OnActivated() { active = this; }

void EventSystem::OnDeactivated() {
    if (active.Raw() == this) active.Reset();
}

REGISTER_COMPONENT(EventSystem, Behaviour);
