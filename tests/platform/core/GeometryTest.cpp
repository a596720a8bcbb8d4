/*
 * Checks planes, rays and rectangles against small cases worked out by hand. Planes and rays
 * normalise what they are given, so the distances read from them are in world units whatever the
 * length of the input vectors.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Plane, RaycastFindsTheMeetingPointAheadOnly) {
    // The plane y = 2, facing up.
    const Plane floor(Vector3(0, 3, 0), Vector3(5, 2, -1));
    struct Row {
        const char* name;
        Ray ray;
        bool hits;
        float enter;
    };
    // The slanted ray drops 3 units at 45 degrees, so its distance is 3 * sqrt(2), about 4.243. A
    // plane behind the ray is a miss but still reports -8.
    const Row rows[] = {
        {"StraightDown", Ray({0, 10, 0}, {0, -1, 0}), true, 8.0f},
        {"Slanted", Ray({0, 5, 0}, {3, -3, 0}), true, 3.0f * std::sqrt(2.0f)},
        {"FromBelowUpwards", Ray({1, -2, 1}, {0, 4, 0}), true, 4.0f},
        {"PointingAway", Ray({0, 10, 0}, {0, 1, 0}), false, -8.0f},
        {"Parallel", Ray({0, 10, 0}, {1, 0, 0}), false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The odd start value proves that a miss writes the distance too.
        float enter = 123.0f;
        EXPECT_EQ(floor.Raycast(row.ray, enter), row.hits);
        EXPECT_NEAR(enter, row.enter, 1e-4f);
        if (row.hits) {
            EXPECT_NEAR(row.ray.GetPoint(enter).y, 2.0f, 1e-4f);
        }
    }
}

TEST(Plane, DistanceIsSignedByTheNormalAndScaleFree) {
    // A long normal with a matching offset is the same plane as the unit one.
    const Plane wall(Vector3(0, 0, -4), 8.0f);   // z = 2, facing -Z
    EXPECT_NEAR(glm::length(wall.normal), 1.0f, 1e-6f);
    // Dividing by the normal's length 4 gives normal (0, 0, -1) and offset 2, so z = 0 lies at 2
    // and z = 5 at -5 + 2 = -3.
    EXPECT_NEAR(wall.GetDistanceToPoint({7, 7, 0}), 2.0f, 1e-5f);
    EXPECT_NEAR(wall.GetDistanceToPoint({0, 0, 5}), -3.0f, 1e-5f);
    EXPECT_TRUE(wall.GetSide({0, 0, 0}));
    const Vector3 closest = wall.ClosestPointOnPlane({1, 2, 9});
    EXPECT_NEAR(glm::distance(closest, Vector3(1, 2, 2)), 0.0f, 1e-5f);
}

TEST(Ray, DirectionIsUnitLengthAndAZeroDirectionFallsBackToForward) {
    const Ray ray({1, 1, 1}, {0, 0, -5});
    EXPECT_NEAR(glm::distance(ray.direction, Vector3(0, 0, -1)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(ray.GetPoint(2), Vector3(1, 1, -1)), 0.0f, 1e-6f);
    // A zero vector has no direction, and normalising it would give NaN.
    EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 0}).direction, Vector3(0, 0, 1));
}

TEST(Rect, ContainsTheLowerEdgesButNotTheUpperOnes) {
    const Rect area{.x = 10, .y = 20, .width = 30, .height = 40};
    EXPECT_TRUE(area.Contains({10, 20}));
    EXPECT_TRUE(area.Contains({39.9f, 59.9f}));
    // The area covers x from 10 up to but not including 40.
    EXPECT_FALSE(area.Contains({40, 30}));
    EXPECT_FALSE(area.Contains({20, 60}));
    EXPECT_EQ(area.center(), Vector2(25, 40));
}

}  // namespace
