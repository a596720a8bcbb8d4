#pragma once
// The stage controller of a boss level: a plain stage that answers as a boss level,
// so its set-up hides the stage progress, stops the loss-time controller and shows
// the target preview, the boss screen and the boss-level panel, and play starts by
// sliding the preview in.

#include "stage/level/StageBehaviour.h"

class FinderBehaviour : public StageBehaviour {
public:
    void OnBegin() override;
    [[nodiscard]] bool IsBossLevel() override { return true; }
};
