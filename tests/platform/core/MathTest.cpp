#include "platform/core/Math.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Rotation, EulerAnglesApplyZThenXThenY) {
    // Rotating forward by x 90 points it down; adding y 90 then turns that down vector nowhere,
    // while z applied first leaves forward alone.
    const Vector3 down = Rotation::Euler({90, 0, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(down.y, -1.0f, 1e-5f);
    const Vector3 turned = Rotation::Euler({0, 90, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    // z first, then x: the right axis rolls to up, then x tilts up towards back.
    const Vector3 right = Rotation::Euler({90, 0, 90}) * Vector3(1, 0, 0);
    const Vector3 expected = Rotation::Euler({90, 0, 0}) * (Rotation::Euler({0, 0, 90}) * Vector3(1, 0, 0));
    EXPECT_NEAR(glm::distance(right, expected), 0.0f, 1e-5f);
}

TEST(Rotation, AnglesReadBackNormalisedToAFullTurn) {
    struct Row {
        Vector3 in, out;
    };
    const Row rows[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},   {{0, 370, 0}, {0, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{30, 200, 300}, {30, 200, 300}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        const Vector3 back = Rotation::ToEuler(Rotation::Euler(row.in));
        SCOPED_TRACE(testing::Message() << row.in.x << "," << row.in.y << "," << row.in.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            const float difference = std::fabs(back[i] - row.out[i]);
            EXPECT_TRUE(difference < 1e-2f || std::fabs(difference - 360.0f) < 1e-2f) << back[i];
        }
    }
    // Straight down: the pose survives the round trip even though the angles fold.
    const Quaternion steep = Rotation::Euler({90, 40, 0});
    const Quaternion again = Rotation::Euler(Rotation::ToEuler(steep));
    EXPECT_NEAR(std::fabs(glm::dot(steep, again)), 1.0f, 1e-4f);
}

TEST(Random, IntegerRangesAreHalfOpenAndFloatRangesInclusive) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        sawMin = sawMin || value == 0;
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(0.5f, 0.5f), 0.5f);
    EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.0f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

}  // namespace
