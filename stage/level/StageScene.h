#pragma once
// The level's intro and outro timelines.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class StageScene : public Published<StageScene, TransformBehaviour> {
public:
    Ref<GameObject> in_take2;   // the intro
    Ref<GameObject> out_take;   // the outro

    // Starts the outro.
    static void OutTake() {}
};
