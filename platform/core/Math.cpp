#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Mathf {

float Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

float Repeat360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace Mathf

namespace Rotation {

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion Euler(Vector3 degrees) {
    const Vector3 r = degrees * Mathf::Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // Applied to a vector: z first, then x, then y.
    return glm::normalize(qy * qx * qz);
}

Vector3 ToEuler(Quaternion q) {
    q = glm::normalize(q);
    // Rotation matrix of R = Ry * Rx * Rz; m[col][row] in GLM.
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) > 0.9999f) {
        // Looking straight up or down: z folds into y.
        x = sinX > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Mathf::Repeat360(x * Mathf::Rad2Deg), Mathf::Repeat360(y * Mathf::Rad2Deg),
            Mathf::Repeat360(z * Mathf::Rad2Deg)};
}

Quaternion FromTo(Vector3 from, Vector3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 0.0f) return Identity();
    const Vector3 a = from / glm::length(from);
    const Vector3 b = to / glm::length(to);
    const float cosine = glm::dot(a, b);
    if (cosine < -0.99999f) {
        // Opposite directions: half a turn about any axis square to them.
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (glm::length(axis) < 1e-4f) axis = glm::cross(Vector3(0, 1, 0), a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace Rotation
