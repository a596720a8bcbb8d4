#include "modes/tournament/TournamentLeaderBoardItem.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TournamentLeaderBoardItem, Behaviour);
