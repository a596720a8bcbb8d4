#pragma once
// The stage controller of a challenge level. Challenges are boss levels unless a
// kind of them says otherwise.

#include "stage/level/StageBehaviour.h"

class ChallengeBehaviour : public StageBehaviour {
public:
    [[nodiscard]] bool IsChallenge() override { return true; }
    [[nodiscard]] bool IsBossLevel() override { return true; }
};
