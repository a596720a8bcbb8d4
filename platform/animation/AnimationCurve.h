#pragma once
// AnimationCurve: a function of time given by key points, each with a value and
// the slopes that leave and enter it; between two keys the curve is the cubic
// Hermite segment through them. Before the first key and after the last the
// curve holds the end values. A curve with no keys evaluates to 0.
//
// Content: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}

#include "platform/content/FieldCodec.h"

#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;    // slope arriving at the key (value per second)
    float outTangent = 0.0f;   // slope leaving the key

    static void Describe(RecordFields<Keyframe>& fields);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The usual smooth start and stop from (timeStart, valueStart) to (timeEnd, valueEnd):
    // both keys flat.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A straight line between the two points.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    [[nodiscard]] float Evaluate(float time) const;
    // Inserts a key in time order; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    [[nodiscard]] int length() const { return static_cast<int>(keys.size()); }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys; }

    static void Describe(RecordFields<AnimationCurve>& fields);

private:
    // Content may give keys out of order; evaluation needs them sorted.
    void SortKeys();
    std::vector<Keyframe> keys;
};
