#pragma once
// A human target: walks, hides, flees, shoots back and dies.

#include "framework/components/TransformBehaviour.h"

class HumanBehaviour : public TransformBehaviour {
public:
    // Whether any human of the level still lives.
    [[nodiscard]] static bool IsLifes();
};
