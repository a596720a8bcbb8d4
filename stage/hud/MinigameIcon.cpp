/*
 * Registers an empty marker component that has no content fields.
 */
#include "stage/hud/MinigameIcon.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(MinigameIcon, Behaviour);
