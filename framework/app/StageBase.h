#pragma once
// The level table: the stage scene names of the selected level set.

#include <string>

class StageBase {
public:
    // The number of stages of the selected set.
    [[nodiscard]] static int GetStageCount();
    // The stage scene name at the wrapped index ("" while the table is empty).
    [[nodiscard]] static std::string GetStageSceneName(int index);
};
