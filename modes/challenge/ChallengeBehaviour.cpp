#include "modes/challenge/ChallengeBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ChallengeBehaviour, StageBehaviour);
