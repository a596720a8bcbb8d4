#pragma once
// The sequence of cinematic shots of a level.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"
#include "platform/core/Var.h"

class CinematicController : public Published<CinematicController, TransformBehaviour> {
public:
    // Moves to the next shot when the current one is complete (message callback).
    void funcCheck(Var wParam, Var lParam);
    // Stops the shots.
    void Stop() {}
};
