#pragma once
// A recorded world pose, and a camera's pose with its field of view, with the
// "has not moved" tests the movement code uses.

#include "platform/core/Math.h"

class Camera;
class Transform;

class tagTransform {
public:
    tagTransform() = default;
    explicit tagTransform(const Transform* transform) { Set(transform); }
    virtual ~tagTransform() = default;

    Vector3 position{0.0f};
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};

    // Records the transform's world position and rotation; nothing for null.
    void Set(const Transform* transform);
    // False for null; true while the transform stands where it was recorded (squared
    // distance below 9.9999994e-11, rotation dot product above 0.999999).
    [[nodiscard]] bool Contains(const Transform* transform) const;
};

class tagCameraTransform : public tagTransform {
public:
    using tagTransform::Contains;
    using tagTransform::Set;
    float fieldOfView = 0.0f;
    // The transform defaults to the camera's own; nothing for a missing camera.
    void Set(const Camera* camera, const Transform* transform = nullptr);
    // False for a missing camera; the field of view must be exactly the recorded one.
    [[nodiscard]] bool Contains(const Camera* camera, const Transform* transform = nullptr) const;
};
