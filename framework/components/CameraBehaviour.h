#pragma once
// The camera rig component: the rig whose camera is tagged as the main camera
// becomes the play object's main camera. Its tweens come with the camera components.

#include "framework/components/TransformBehaviour.h"

class Camera;

class CameraBehaviour : public TransformBehaviour {
public:
    // The engine camera on the rig or below it (null when none).
    [[nodiscard]] Camera* Get();

private:
    Ref<Camera> m_camera;
};
