#pragma once
// The stage controller of a challenge level. Challenges are boss levels unless a
// kind of them says otherwise.

#include "stage/level/StageBehaviour.h"

class ChallengeBehaviour : public StageBehaviour {
public:
    // The level start, without the daily-mission button and its badge.
    void OnBegin() override;
    [[nodiscard]] bool IsChallenge() override { return true; }
    [[nodiscard]] bool IsBossLevel() override { return true; }
};
