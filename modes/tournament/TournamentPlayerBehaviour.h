#pragma once
// The player's rifle rig of a tournament, linked to the player's contestant.

#include "stage/player/PlayerBehaviour.h"

class TournamentEntryerBehaviour;

class TournamentPlayerBehaviour : public PlayerBehaviour {
public:
    Ref<TournamentEntryerBehaviour> m_entryer;   // the player's contestant

    [[nodiscard]] TournamentEntryerBehaviour* GetEntryer() const { return m_entryer.Get(); }
};
