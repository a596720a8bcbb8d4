/*
 * Settles the effective delay at creation, then subtracts each frame's time from it and hides the
 * object once nothing is left. An object with no delay left at its first tick hides on that tick.
 */
#include "framework/components/InactiveBehaviour.h"

#include "framework/components/DestroyBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

void InactiveBehaviour::OnCreated() { delay = DestroyBehaviour::DelayOrEffectLength(*this, delay); }

void InactiveBehaviour::Tick() {
    delay -= Time::deltaTime;
    if (delay <= 0.0f) LibraryBase::Inactive(&gameObject());
}

REGISTER_COMPONENT(InactiveBehaviour, Behaviour, FIELD(InactiveBehaviour, delay));
