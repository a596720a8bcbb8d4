#pragma once
// Camera: a view into the scene. `main()` is the first enabled camera on an active
// object tagged "MainCamera".

#include "platform/scene/Behaviour.h"

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;

    static Camera* main();
};
