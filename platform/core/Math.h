#pragma once
// Vector, quaternion and colour types of the engine (GLM underneath) and the few
// helpers the game needs on them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
};

namespace Mathf {
constexpr float PI = 3.1415927f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
bool Approximately(float a, float b);
// Wraps an angle in degrees into [0, 360).
float Repeat360(float degrees);
}  // namespace Mathf

namespace Rotation {
Quaternion Identity();
// Euler angles in degrees, applied z first, then x, then y.
Quaternion Euler(Vector3 degrees);
// Euler angles in degrees read back from a rotation, each in [0, 360).
Vector3 ToEuler(Quaternion rotation);
// The shortest rotation that turns the direction `from` into `to`; the identity when
// either is the zero vector.
Quaternion FromTo(Vector3 from, Vector3 to);
}  // namespace Rotation
