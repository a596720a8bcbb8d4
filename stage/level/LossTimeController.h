#pragma once
// The level's loss-time controller: switched on and off by the stage.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class LossTimeController : public Published<LossTimeController, TransformBehaviour> {
public:
    // Switch the scene's controller on or off.
    static void Active();
    static void Inactive();
    // Level start: the controller runs only without a stage or in a minigame.
    void StageStart();
};
