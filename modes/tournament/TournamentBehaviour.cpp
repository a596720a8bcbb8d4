#include "modes/tournament/TournamentBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TournamentBehaviour, StageBehaviour);
