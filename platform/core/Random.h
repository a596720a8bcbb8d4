#pragma once
// The engine's one seedable random source. Integer ranges are half-open [min, max)
// and an empty range answers min; float ranges are inclusive [min, max]. Game code
// that needs an inclusive integer draw says so itself.

#include "platform/core/Math.h"

#include <cstdint>

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
};
