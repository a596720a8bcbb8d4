#include "modes/minigames/MinigameStageBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(MinigameStageBehaviour, StageBehaviour);
