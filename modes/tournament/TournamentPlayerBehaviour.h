#pragma once
// The player's rifle rig in a tournament: linked to the player's contestant, which
// it marks, dresses in the stored skin and credits with every kill of the player's.

#include "stage/player/PlayerBehaviour.h"

class TournamentEntryerBehaviour;

class TournamentPlayerBehaviour : public PlayerBehaviour {
public:
    Ref<TournamentEntryerBehaviour> m_entryer;   // set in content: the player's contestant

    void OnCreated() override;
    void OnHit() override;
    [[nodiscard]] TournamentEntryerBehaviour* GetEntryer() const { return m_entryer.Get(); }

protected:
    // Keeps the player's contestant from taking computer turns; in place of the
    // rig's own set-up, which a tournament does not run.
    void OnBegin() override;
};
