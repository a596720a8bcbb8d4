/*
 * Copies a pose and later compares it with the live transform; the camera form runs the same base
 * steps and adds the field of view.
 */
#include "framework/data/tagTransform.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

void tagTransform::Set(const Transform* transform) {
    if (!transform) return;
    position = transform->position();
    rotation = transform->rotation();
}

bool tagTransform::Contains(const Transform* transform) const {
    if (!transform) return false;
    const Vector3 offset = transform->position() - position;
    // Compares squared lengths to spare a square root; the limit is a distance of about 0.00001.
    if (glm::dot(offset, offset) >= 9.9999994e-11f) return false;
    // A pose that was never recorded has an all-zero rotation, so the product is 0 and the test
    // fails.
    return glm::dot(rotation, transform->rotation()) > 0.999999f;
}

void tagCameraTransform::Set(const Camera* camera, const Transform* transform) {
    if (!camera) return;
    tagTransform::Set(transform ? transform : &camera->transform());
    fieldOfView = camera->fieldOfView;
}

bool tagCameraTransform::Contains(const Camera* camera, const Transform* transform) const {
    if (!camera) return false;
    return camera->fieldOfView == fieldOfView && tagTransform::Contains(transform ? transform : &camera->transform());
}
