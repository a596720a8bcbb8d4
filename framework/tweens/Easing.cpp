/*
 * Turns a tween's progress into an eased factor and blends numbers, vectors and rotations with it.
 */
#include "framework/tweens/Easing.h"

#include <cmath>

namespace Easing {

float Factor(float progress, float power) {
    const float p = Mathf::Clamp01(progress);
    if (!(power > 0.0f)) return p;
    // Progress 0.5 with power 2 gives sin(0.25 * pi/2), about 0.38.
    return Mathf::Clamp01(std::sin(std::pow(p, power) * Mathf::PI / 2.0f));
}

// A factor of exactly 1 answers the end itself: start + (end - start) need not round to it.
float Apply(float start, float end, float progress, float power) {
    const float k = Factor(progress, power);
    return k >= 1.0f ? end : start + (end - start) * k;
}

Vector3 Apply(Vector3 start, Vector3 end, float progress, float power) {
    const float k = Factor(progress, power);
    return k >= 1.0f ? end : start + (end - start) * k;
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    const float k = Mathf::Clamp01(t);
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the longer way.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const Quaternion mixed(from.w + (to.w - from.w) * k, from.x + (to.x - from.x) * k,
                           from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k);
    const float length = glm::length(mixed);
    // The test keeps zero quaternions from causing a division by 0.
    return length > 0.0f ? mixed / length : to;
}

}  // namespace Easing
