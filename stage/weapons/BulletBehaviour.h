#pragma once
// The final-shot bullet, followed by its camera.

#include "framework/components/TransformBehaviour.h"

class CameraBehaviour;
#include "framework/components/SceneInstance.h"

class BulletBehaviour : public Published<BulletBehaviour, TransformBehaviour> {
public:
    // Whether a bullet is in flight.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // The camera rig that follows the bullet; none while no bullet flies.
    [[nodiscard]] static CameraBehaviour* Camera() { return nullptr; }
};
