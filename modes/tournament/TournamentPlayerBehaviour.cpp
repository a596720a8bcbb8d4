#include "modes/tournament/TournamentPlayerBehaviour.h"

#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentTargetCounter.h"
#include "platform/content/ComponentRegistry.h"

void TournamentPlayerBehaviour::OnCreated() {
    PlayerBehaviour::OnCreated();
    if (TournamentEntryerBehaviour* entryer = m_entryer.Get()) {
        entryer->SetPlayer(true);
        entryer->OnChange();
    }
}

void TournamentPlayerBehaviour::OnBegin() {
    if (TournamentEntryerBehaviour* entryer = m_entryer.Get()) entryer->SetEnabled(false);
}

void TournamentPlayerBehaviour::OnHit() {
    TournamentTargetCounter::OnHit();
    if (TournamentEntryerBehaviour* entryer = m_entryer.Get()) entryer->OnHit(true);
}

REGISTER_COMPONENT(TournamentPlayerBehaviour, PlayerBehaviour, FIELD(TournamentPlayerBehaviour, m_entryer));
