#pragma once
// The pose markers of a shooting position: where the avatar stands and which way it
// faces, the camera's pose while the avatar runs there, and the camera's pose for
// the sniper view from there. They carry nothing but their transform; the camera
// markers may hold an editor preview camera, which they destroy at their creation.

#include "framework/components/TransformBehaviour.h"

class TakePositionBehaviour : public TransformBehaviour {};

class MoveCameraBehaviour : public TransformBehaviour {
public:
    void OnCreated() override;
};

class TakeCameraBehaviour : public TransformBehaviour {
public:
    void OnCreated() override;
};
