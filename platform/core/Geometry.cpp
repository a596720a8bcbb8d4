/*
 * Builds rays and planes with unit directions and intersects them. Raycast relies on those unit
 * lengths: they make its result a true distance.
 */
#include "platform/core/Geometry.h"

#include <cmath>

namespace {

// Unit length, or `fallback` for a vector too short to give a direction.
Vector3 UnitOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

}  // namespace

Ray::Ray(Vector3 from, Vector3 towards) : origin(from), direction(UnitOr(towards, {0.0f, 0.0f, 1.0f})) {}

Plane::Plane(Vector3 facing, float offset) {
    const float length = glm::length(facing);
    if (length <= 1e-20f) {
        // Without a usable direction the normal keeps its default, +Y, and the offset is taken
        // unscaled.
        distance = offset;
        return;
    }
    normal = facing / length;
    // Scaling both keeps the same points: (0, 2, 0) with offset 4 becomes +Y with distance 2.
    distance = offset / length;
}

Plane::Plane(Vector3 facing, Vector3 point) : normal(UnitOr(facing, {0.0f, 1.0f, 0.0f})) {
    distance = -glm::dot(normal, point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float height = GetDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-12f) {
        enter = 0.0f;
        return false;
    }
    // From height 5 with along -0.5, enter is 10. An origin on the plane gives 0, which counts as
    // a miss.
    enter = -height / along;
    return enter > 0.0f;
}
