/*
 * Checks curve values against results worked out by hand: a table of curves runs through one
 * parameterized test, and a separate test covers reading keys from content and adding them.
 * Between two keys the curve is a cubic shaped by their tangents; outside the keys it holds the
 * nearest end value.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/content/FieldCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float at;
    float want;
    // Lets a failed case print its name instead of its raw bytes.
    friend void PrintTo(const CurveCase& row, std::ostream* out) { *out << row.name; }
};

// Rises from 0 with slope 2, holds still at (1, 1), then falls back to 0 at 2.
AnimationCurve Hill() {
    // Halfway up, the values alone give 0.5 and the starting slope adds 2 * 0.125, hence 0.75 in
    // the table.
    return AnimationCurve({{.time = 0, .value = 0, .inTangent = 0, .outTangent = 2},
                           {.time = 1, .value = 1, .inTangent = 0, .outTangent = 0},
                           {.time = 2, .value = 0, .inTangent = 0, .outTangent = 0}});
}

// With flat tangents the share is 3t² - 2t³, so a quarter of the way gives 0.15625. The scaled
// span is also a quarter in at 3, hence 10 + 20 * 0.15625 = 13.125.
const CurveCase curveCases[] = {
    {"NoKeysIsZero", AnimationCurve(), 0.5f, 0.0f},
    {"OneKeyEverywhere", AnimationCurve({{.time = 1, .value = 3}}), -4.0f, 3.0f},
    {"EaseAtFirstKey", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.0f, 0.0f},
    {"EaseAtLastKey", AnimationCurve::EaseInOut(0, 0, 1, 1), 1.0f, 1.0f},
    {"EaseMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
    {"EaseSlowStart", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
    {"EaseScaledSpan", AnimationCurve::EaseInOut(2, 10, 6, 30), 3.0f, 13.125f},
    {"EaseBeforeRangeHoldsFirst", AnimationCurve::EaseInOut(0, 0, 1, 1), -1.0f, 0.0f},
    {"EaseAfterRangeHoldsLast", AnimationCurve::EaseInOut(0, 0, 1, 1), 2.0f, 1.0f},
    {"LinearQuarter", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
    {"TangentsShapeTheRise", Hill(), 0.5f, 0.75f},
    {"MiddleKeyExactly", Hill(), 1.0f, 1.0f},
    {"SecondSegment", Hill(), 1.5f, 0.5f},
    {"AfterTheFall", Hill(), 5.0f, 0.0f},
};

class CurveEvaluation : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheCurveValue) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().at), GetParam().want, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, CurveEvaluation, testing::ValuesIn(curveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, ContentKeysAreSortedAndAddKeyKeepsTheOrder) {
    AnimationCurve curve;
    ReadContext context("test");
    // The keys come last first and without tangents, so the match with the ease proves both the
    // sorting and the flat default.
    const nlohmann::json value = nlohmann::json::parse(
        R"({"keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0}]})");
    ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(curve, value, context));
    ASSERT_EQ(curve.length(), 2);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-5f) << "the same as EaseInOut(0, 0, 1, 1)";

    curve.AddKey({.time = 0.5f, .value = 2});
    // Three keys, not four: the second key at 0.5 takes the first one's place.
    curve.AddKey({.time = 0.5f, .value = 3});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f) << "a key at the same time replaces the old one";
}

}  // namespace
