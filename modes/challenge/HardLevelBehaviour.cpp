#include "modes/challenge/HardLevelBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(HardLevelBehaviour, StageBehaviour);
