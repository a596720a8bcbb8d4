#include "modes/tournament/TournamentEntryerBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

REGISTER_COMPONENT(TournamentEntryerBehaviour, TransformBehaviour, FIELD(TournamentEntryerBehaviour, m_name),
                   FIELD(TournamentEntryerBehaviour, m_flag), FIELD(TournamentEntryerBehaviour, m_kills),
                   FIELD(TournamentEntryerBehaviour, m_crown), FIELD(TournamentEntryerBehaviour, m_source),
                   FIELD(TournamentEntryerBehaviour, isPlayer));
