#pragma once
// The easing every tween of the framework shares. A tween keeps a progress (0 at the
// start, 1 at the end) and a power; the applied factor is sin(progress^power * pi/2),
// clamped to 0..1. Power 1 eases out, the default 2 eases in and out.

#include "platform/core/Math.h"

namespace Easing {

// The factor for `progress` and `power`. Progress is taken as 0..1 first: past 1 the
// power curve turns back below 1 (sin beyond pi/2), so an overshooting last step would
// otherwise land short of the end. A power of 0 or less moves linearly (sin(p^0 ...)
// would jump to the end at once).
[[nodiscard]] float Factor(float progress, float power);

// start + (end - start) * Factor(progress, power), exactly `end` at factor 1.
[[nodiscard]] float Apply(float start, float end, float progress, float power);
[[nodiscard]] Vector3 Apply(Vector3 start, Vector3 end, float progress, float power);

// The normalised linear interpolation of two rotations, t clamped to 0..1, along the
// shorter way round.
[[nodiscard]] Quaternion Nlerp(Quaternion from, Quaternion to, float t);

}  // namespace Easing
