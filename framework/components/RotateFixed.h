#pragma once
// Keeps its object's world rotation as it was on its first frame, whatever its
// parents do.

#include "framework/components/TransformBehaviour.h"

class RotateFixed : public TransformBehaviour {
protected:
    void OnBegin() override;
    void LateTick() override;

private:
    Quaternion rotation = Rotation::Identity();   // the world rotation to keep
};
