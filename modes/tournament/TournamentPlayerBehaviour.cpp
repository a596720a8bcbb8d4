/*
 * Registers the player's rig, with its contestant link as a registered field.
 */
#include "modes/tournament/TournamentPlayerBehaviour.h"

#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TournamentPlayerBehaviour, PlayerBehaviour, FIELD(TournamentPlayerBehaviour, m_entryer));
