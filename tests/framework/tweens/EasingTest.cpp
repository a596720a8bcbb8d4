/*
 * Checks the shared easing maths without an engine: the curve and its clamping, exact arrival at
 * the end value, and the blend between two rotations.
 */
#include "framework/tweens/Easing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FactorCase {
    const char* name;
    float progress;
    // Zero selects a straight line. In the formula p^0 is 1, which would give the end value at
    // once, while the last row wants 0.3 for 0.3.
    float power;
    float want;
};
// The wanted factors are sin(p^power * pi/2) worked out by hand.
const FactorCase factorCases[] = {
    {"StartIsZero", 0.0f, 2.0f, 0.0f},
    {"HalfWayEasesInWithPowerTwo", 0.5f, 2.0f, 0.38268343f},
    {"HalfWayEasesOutWithPowerOne", 0.5f, 1.0f, 0.70710678f},
    {"PowerThreeLagsFurther", 0.5f, 3.0f, 0.19509032f},
    {"EndIsExactlyOne", 1.0f, 2.0f, 1.0f},
    {"OvershootStaysAtTheEnd", 1.2f, 2.0f, 1.0f},
    {"NegativeProgressStaysAtTheStart", -0.3f, 2.0f, 0.0f},
    {"PowerZeroIsLinear", 0.3f, 0.0f, 0.3f},
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its bytes.
void PrintTo(const FactorCase& row, std::ostream* os) { *os << row.name; }

class EasingFactor : public testing::TestWithParam<FactorCase> {};

TEST_P(EasingFactor, FollowsTheSharedCurve) {
    const FactorCase& row = GetParam();
    EXPECT_NEAR(Easing::Factor(row.progress, row.power), row.want, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, EasingFactor, testing::ValuesIn(factorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, LandsExactlyOnTheEndValue) {
    // 0.1 + (0.35 - 0.1) * 1 need not round back to 0.35 in single precision.
    for (const float end : {0.35f, 1.7f, -3.3f, 1e-3f}) {
        SCOPED_TRACE(end);
        EXPECT_EQ(Easing::Apply(0.1f, end, 1.0f, 2.0f), end);
        // Progress 1.3 lies past the end, so the vector form has to clamp as well as land exactly.
        EXPECT_EQ(Easing::Apply(Vector3(0.1f, 7.0f, -2.0f), Vector3(end), 1.3f, 2.0f), Vector3(end));
    }
}

TEST(Easing, NlerpTakesTheShorterWayAndStaysUnitLength) {
    const Quaternion from = Rotation::Euler({0, 10, 0});
    const Quaternion to = -Rotation::Euler({0, 50, 0});   // the same rotation, other sign
    const Quaternion half = Easing::Nlerp(from, to, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
    // Half-way between 10 and 50 degrees is 30. Blending without turning the sign round would give
    // 210 degrees, on the far side.
    EXPECT_NEAR(Rotation::ToEuler(half).y, 30.0f, 1e-3f);
    // The absolute value accepts either sign, since both stand for the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(Easing::Nlerp(from, to, 3.0f), to)), 1.0f, 1e-6f) << "t is clamped";
}

}  // namespace
