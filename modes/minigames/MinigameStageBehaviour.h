#pragma once
// The stage controller of a minigame level (the rows of a level set that are
// minigames: no counted targets).

#include "stage/level/StageBehaviour.h"

class MinigameStageBehaviour : public StageBehaviour {
public:
    [[nodiscard]] bool IsMinigame() override { return true; }
};
