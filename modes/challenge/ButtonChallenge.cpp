/*
 * Each click goes straight to ViewChallenge::ON, with no condition or state of its own.
 */
#include "modes/challenge/ButtonChallenge.h"

#include "modes/challenge/ViewChallenge.h"
#include "platform/content/ComponentRegistry.h"

bool ButtonChallenge::ONCLICK() {
    ViewChallenge::ON();
    return true;
}

REGISTER_COMPONENT(ButtonChallenge, ButtonBehaviour);
