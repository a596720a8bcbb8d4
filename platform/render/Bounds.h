#pragma once
// An axis-aligned box in world space: a renderer's extent.

#include "platform/core/Math.h"

#include <glm/mat4x4.hpp>

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};   // half the size along each axis, never negative

    [[nodiscard]] Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 min() const { return center - extents; }
    [[nodiscard]] Vector3 max() const { return center + extents; }
    // Faces count as inside.
    [[nodiscard]] bool Contains(Vector3 point) const;
    // The box around this box carried through `matrix` (rotation, scale, position).
    [[nodiscard]] Bounds Transformed(const glm::mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};
