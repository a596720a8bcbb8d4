#include "platform/render/Bounds.h"

#include <cmath>

bool Bounds::Contains(Vector3 point) const {
    const Vector3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Each world axis reaches as far as the absolute sum of the box's axes carried into it.
    const glm::mat3 linear(matrix);
    Vector3 reach{0.0f};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(linear[axis]) * extents[axis];
    return {.center = Vector3(matrix * glm::vec4(center, 1.0f)), .extents = reach};
}
