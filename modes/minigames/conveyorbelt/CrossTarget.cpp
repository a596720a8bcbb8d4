/*
 * Registers a target whose behaviour is entirely inherited from TargetBehaviour.
 */
#include "modes/minigames/conveyorbelt/CrossTarget.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CrossTarget, TargetBehaviour);
