/*
 * Keeps the shared list of touch listeners and supplies default handlers that take nothing.
 * Creation order is the order in which listeners are offered a touch, so one created earlier can
 * keep it from later ones.
 */
#include "framework/ui/TouchBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace {
const bool reset = RunReset::Register([] { TouchBehaviour::Behaviours.clear(); });
}

void TouchBehaviour::OnCreated() {
    FrameworkBehaviour::OnCreated();
    // The set-up may run again (a late getter): register once.
    if (std::find(Behaviours.begin(), Behaviours.end(), Ref<TouchBehaviour>(this)) == Behaviours.end())
        Behaviours.emplace_back(this);
}

void TouchBehaviour::OnDestroyed() {
    // Also sweeps out references that have gone empty, not just this listener's own.
    std::erase_if(Behaviours, [this](const Ref<TouchBehaviour>& listener) { return listener.Raw() == this || !listener; });
}

// False passes the event on to the next listener; a derived class returns true to keep it.
bool TouchBehaviour::ONTOUCHDOWN(Vector2, const std::shared_ptr<tagTouch>&) { return false; }
bool TouchBehaviour::ONDRAG(Vector2, const std::shared_ptr<tagTouch>&) { return false; }
bool TouchBehaviour::ONTOUCHUP(Vector2, const std::shared_ptr<tagTouch>&) { return false; }
bool TouchBehaviour::ONWHEEL(float) { return false; }

// Without an event system the answer is true as well.
bool TouchBehaviour::IsAllow() {
    const EventSystem* events = EventSystem::current();
    return !(events && events->currentSelectedGameObject);
}

REGISTER_COMPONENT(TouchBehaviour, FrameworkBehaviour);
