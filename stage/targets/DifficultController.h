#pragma once
// The difficulty rows of the stages: row i holds the run speed of soldiers running
// for a hiding spot and the alert chance factor of stages of difficulty level i.
// The first controller of a scene is the one published; every query has a default.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagState.h"

#include <vector>

class DifficultController : public TransformBehaviour, public SceneInstance<DifficultController> {
public:
    static constexpr float defaultRunSpeed = 5.0f;
    static constexpr float defaultRaidRangeWeight = 1.0f;

    std::vector<tagDifficultLevel> Levels;

    void OnCreated() override;
    // The current stage's row; 5 and 1 without a controller, a stage or a row.
    [[nodiscard]] static float GetRunSpeed();
    [[nodiscard]] static float GetRaidRangeWeight();
    // Null for a level outside the rows.
    [[nodiscard]] const tagDifficultLevel* Get(int level) const;

protected:
    void OnDestroyed() override;

private:
    [[nodiscard]] static const tagDifficultLevel* Current();
};
