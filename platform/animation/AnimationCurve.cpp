/*
 * Stores key points in time order and interpolates between them. The constructor and the content
 * reader sort the keys, and AddKey inserts in place, so Evaluate can rely on a binary search.
 * Describe tells the content system how keys and curves are read and copied.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

void Keyframe::Describe(RecordFields<Keyframe>& fields) {
    fields.Add("time", &Keyframe::time)
        .Add("value", &Keyframe::value)
        .Add("inTangent", &Keyframe::inTangent)
        .Add("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(RecordFields<AnimationCurve>& fields) {
    // Content may list keys in any order: they are sorted once read.
    struct Reader {
        // Being local to a member function, Reader may use the private keys and SortKeys.
        static bool Read(AnimationCurve& curve, const nlohmann::json& value, ReadContext& context) {
            if (!FieldCodec<std::vector<Keyframe>>::Read(curve.keys, value, context)) return false;
            curve.SortKeys();
            return true;
        }
    };
    fields.entries.push_back({"keys", Reader::Read,
                              [](AnimationCurve& to, const AnimationCurve& from, const CloneMap&) { to.keys = from.keys; },
                              ShapeOf<std::vector<Keyframe>>()});
}

// The parameter hides the member, so the move takes from the parameter, while SortKeys works on
// the member.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{.time = timeStart, .value = valueStart}, {.time = timeEnd, .value = valueEnd}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // From (0, 0) to (2, 10) the slope is 5. Equal slopes at both ends make the cubic a straight
    // line, so time 0.5 gives 2.5. A zero span gets slope 0 instead of a division by zero.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{.time = timeStart, .value = valueStart, .inTangent = slope, .outTangent = slope},
                           {.time = timeEnd, .value = valueEnd, .inTangent = slope, .outTangent = slope}});
}

void AnimationCurve::SortKeys() {
    // Stable, so two keys at one time keep their given order and form a step: the curve runs up to
    // the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& kept, float time) { return kept.time < time; });
    if (at != keys.end() && at->time == key.time) *at = key;
    else keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN fails both range tests below, and the search would then return the end, which must not
    // be dereferenced.
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time now lies strictly between the first and last key, so next has a key before it and is
    // not the end.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float at, const Keyframe& key) { return at < key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite basis; the tangents are slopes per second, so scaled by the span.
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}
