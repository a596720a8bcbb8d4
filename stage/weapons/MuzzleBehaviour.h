#pragma once
// Marks the end of a weapon's barrel: where its shots leave the model.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"

class MuzzleBehaviour : public TransformBehaviour {
public:
    // The muzzle's world position.
    [[nodiscard]] Vector3 GetPosition();
};
