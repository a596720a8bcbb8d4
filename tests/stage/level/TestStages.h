#pragma once
// Stage controllers of the kinds that answer the virtual kind tests, for tests.

#include "stage/level/StageBehaviour.h"

class MinigameStage : public StageBehaviour {
public:
    bool IsMinigame() override { return true; }
};

// A challenge (which may also be a boss level: still a challenge to the kind tests).
class ChallengeStage : public StageBehaviour {
public:
    bool IsChallenge() override { return true; }
};
