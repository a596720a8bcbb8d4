#pragma once
// The sequence of shooting positions of a multi-position level; levels without
// positions have none.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class TakeController : public Published<TakeController, TransformBehaviour> {
public:
    // Whether every shooting position of the level has been completed; true for none.
    [[nodiscard]] static bool IsComplete();
};
