#pragma once
// The final-shot bullet, followed by its camera.

#include "framework/components/TransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class BulletBehaviour : public Published<BulletBehaviour, TransformBehaviour> {
public:
    // Whether a bullet is in flight.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
};
