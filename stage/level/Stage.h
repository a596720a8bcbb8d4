#pragma once
// The game's level catalogue: fills the level table's four sets and the challenge
// targets once per run.
//
// Sets 0 and 1 have 100 rows, sets 2 and 3 have 30. Every fifth row is a minigame,
// "Mini_<kind>01", the kinds in turn from Shrink to DanceBalloon, with no counted
// targets; every other row n is the stage "Stage<nn>_<theme>", with "Set1_",
// "Set2_" or "Set3_" in front outside set 0.

#include "framework/app/StageBase.h"

#include <string>

class Stage : public StageBase {
public:
    // Fills the tables; does nothing once set 1 holds a row.
    static void Initialize();

    // The theme word of a stage row (1-based), "" for a minigame row.
    [[nodiscard]] static std::string ThemeOf(int row);
    // The minigame scene of a row that is a multiple of 5.
    [[nodiscard]] static std::string MinigameOf(int row);
    // The scene name of row n of a set (0 to 3).
    [[nodiscard]] static std::string SceneNameOf(int set, int row);
};
