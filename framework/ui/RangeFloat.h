#pragma once
// A pair of floats (a range); min above max is allowed. Content writes it as
// {"min": a, "max": b}.

#include "platform/content/FieldCodec.h"

struct RangeFloat {
    RangeFloat() = default;
    RangeFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}
    float min = 0.0f;
    float max = 0.0f;

    static void Describe(RecordFields<RangeFloat>& fields) { fields.Add("min", &RangeFloat::min).Add("max", &RangeFloat::max); }
};
