#pragma once
// The air strike's targeting camera.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

class BombardTargetingCamera : public Published<BombardTargetingCamera, TransformBehaviour> {
public:
    // Whether it is up.
    [[nodiscard]] bool IsActive() const { return gameObject().activeInHierarchy(); }
};
