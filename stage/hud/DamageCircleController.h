#pragma once
// The HUD's damage-direction circles.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class DamageCircleController : public Published<DamageCircleController, TransformBehaviour> {
public:
    // Hides every damage-direction circle.
    static void Reset();
};
