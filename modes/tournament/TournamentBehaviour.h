#pragma once
// The stage controller of a tournament level.

#include "stage/level/StageBehaviour.h"

class TournamentBehaviour : public StageBehaviour {
public:
    // A skin was chosen in the shop: the player's contestant is dressed in it.
    void OnCharacterChange() {}
};
