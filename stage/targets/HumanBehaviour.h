#pragma once
// A human target: walks, hides, flees, shoots back and dies.

#include "stage/targets/TargetBehaviour.h"

class HumanBehaviour : public TargetBehaviour {
public:
    // Whether any human of the level still lives.
    [[nodiscard]] static bool IsLifes();
};
