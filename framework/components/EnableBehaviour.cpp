/*
 * Checks the chosen moment in each start-up step and acts at most once.
 */
#include "framework/components/EnableBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void EnableBehaviour::OnCreated() {
    // NOTHING, the default, acts at creation just like AWAKE.
    if (OnStart == ENABLE::NOTHING || OnStart == ENABLE::AWAKE) Act();
}

void EnableBehaviour::OnBegin() {
    if (OnStart == ENABLE::START) Act();
}

void EnableBehaviour::Tick() {
    if (OnStart == ENABLE::UPDATE) Act();
}

void EnableBehaviour::LateTick() { SetEnabled(false); }

void EnableBehaviour::Act() {
    // Marks the work done, so the remaining steps match no moment.
    OnStart = ENABLE::END;
    Object::Destroy(this);
    gameObject().SetActive(Enabled);
}

REGISTER_COMPONENT(EnableBehaviour, Behaviour, FIELD(EnableBehaviour, OnStart), FIELD(EnableBehaviour, Enabled));
