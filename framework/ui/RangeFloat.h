#pragma once
// A pair of floats (a range); min above max is allowed.

struct RangeFloat {
    RangeFloat() = default;
    RangeFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}
    float min = 0.0f;
    float max = 0.0f;
};
