#pragma once
// Keeps a world object parallel to the view: after every frame it turns
// to look along the main camera's forward with the camera's up, so it faces the
// screen rather than the camera's position.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class Transform;

class Billboard : public Behaviour {
public:
    static inline Ref<::Transform> mainCamera;   // the main camera's transform, shared
    Ref<::Transform> trans;
    Vector3 direction{};   // unit direction from the camera to the object, last frame

    void OnCreated() override;

protected:
    void LateTick() override;
};
