#pragma once
// The air strike.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class BombardBehaviour : public Published<BombardBehaviour, TransformBehaviour> {
public:
    // Whether its targeting camera is flying.
    [[nodiscard]] static bool IsAction() { return false; }
};
