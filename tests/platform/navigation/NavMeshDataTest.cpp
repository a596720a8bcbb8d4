/*
 * Bakes meshes directly from box matrices, with no scene or running game, and queries the result.
 * A list of boxes goes into Bake, which yields nothing when no walkable surface is left.
 * FindNearest then turns a position into a polygon and a point on the mesh, and FindPath needs
 * such a pair for both ends, so the searches must succeed first. A table of box placements covers
 * the baking of a single floor; the other tests cover empty results and routes.
 */
#include "platform/navigation/NavMeshData.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Each glm call multiplies on the right, so a point is scaled first, then rolled about z, turned
// about y and finally moved. Scale therefore follows the box's own axes. For a unit box, height 1
// at y = -0.5 puts the top at -0.5 + 0.5 = 0.
glm::mat4 Place(Vector3 position, Vector3 scale, float yawDegrees = 0.0f, float rollDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), Vector3(0, 1, 0));
    m = glm::rotate(m, glm::radians(rollDegrees), Vector3(0, 0, 1));
    return glm::scale(m, scale);
}

struct FloorCase {
    // Also becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    glm::mat4 floor;
    bool walkable;
};

// Every way of placing a 10 x 1 x 10 box (or a plane) with its top at y = 0 gives the same floor;
// a tilted box gives none. Catches faces wound the wrong way for mirrored or turned boxes.
const FloorCase floorCases[] = {
    {"Plain", Place({0, -0.5f, 0}, {10, 1, 10}), true},
    {"Mirrored", Place({0, -0.5f, 0}, {-10, 1, 10}), true},
    {"UpsideDown", Place({0, -0.5f, 0}, {10, 1, 10}, 0.0f, 180.0f), true},
    {"Turned", Place({0, -0.5f, 0}, {10, 1, 10}, 90.0f), true},
    {"Flat", Place({0, 0, 0}, {10, 0, 10}), true},
    {"TooSteep", Place({0, -0.05f, 0}, {10, 0.1f, 10}, 0.0f, 60.0f), false},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const FloorCase& row, std::ostream* out) { *out << row.name; }

class NavMeshFloor : public testing::TestWithParam<FloorCase> {};

TEST_P(NavMeshFloor, BakesTheTopOfAFlatBoxOnly) {
    const auto mesh = NavMeshData::Bake({NavBox{.localToWorld = GetParam().floor}});
    if (!GetParam().walkable) {
        // Both outcomes are accepted for a steep box: no mesh at all, or a mesh with nothing near
        // the origin, where the box lies.
        if (!mesh) return;
        NavMeshData::PolyRef polygon = 0;
        Vector3 onMesh;
        EXPECT_FALSE(mesh->FindNearest({0, 0, 0}, {1, 1, 1}, polygon, onMesh));
        return;
    }
    ASSERT_TRUE(mesh);
    NavMeshData::PolyRef polygon = 0;
    Vector3 onMesh;
    ASSERT_TRUE(mesh->FindNearest({2, 0.3f, -3}, {0.5f, 1, 0.5f}, polygon, onMesh));
    EXPECT_NEAR(onMesh.y, 0.0f, 0.06f) << "within a cell height above the face";
    // The query point is above the floor's interior, so the nearest point differs in height only
    // and x stays 2.
    EXPECT_NEAR(onMesh.x, 2.0f, 1e-3f);
    // The rim is eroded by the agent's radius: a point at the box's edge lies outside.
    EXPECT_FALSE(mesh->FindNearest({4.95f, 0, 0}, {0.2f, 1, 0.2f}, polygon, onMesh));
    // The rim search above reaches in to x = 4.75; this one gets no closer than 19, well past the
    // box's edge at 5.
    EXPECT_FALSE(mesh->FindNearest({20, 0, 0}, {1, 1, 1}, polygon, onMesh));
}

INSTANTIATE_TEST_SUITE_P(Table, NavMeshFloor, testing::ValuesIn(floorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshData, NothingWalkableBakesNoMesh) {
    EXPECT_FALSE(NavMeshData::Bake({}));
    EXPECT_FALSE(NavMeshData::Bake({NavBox{.localToWorld = Place({0, -0.5f, 0}, {10, 1, 10}), .isWalkable = false}}));
    // Narrower than the agent: erosion leaves nothing.
    EXPECT_FALSE(NavMeshData::Bake({NavBox{.localToWorld = Place({0, -0.5f, 0}, {0.6f, 1, 0.6f})}}));
    // Zero scale gives a matrix that cannot be inverted, and Bake has to take it without producing
    // a mesh.
    EXPECT_FALSE(NavMeshData::Bake({NavBox{.localToWorld = Place({3, 0, 3}, {0, 0, 0})}})) << "a box of no size";
}

TEST(NavMeshData, PathGoesAroundAnObstacleAndNotToAnotherIsland) {
    const auto mesh = NavMeshData::Bake({
        NavBox{.localToWorld = Place({0, -0.5f, 0}, {20, 1, 20})},
        NavBox{.localToWorld = Place({0, 1, 0}, {1, 2, 8}), .isWalkable = false},
        NavBox{.localToWorld = Place({45, -0.5f, 0}, {10, 1, 10})},
    });
    ASSERT_TRUE(mesh);
    const Vector3 extents(1, 1, 1);
    NavMeshData::PolyRef from = 0, to = 0, island = 0;
    Vector3 start, end, far;
    ASSERT_TRUE(mesh->FindNearest({-5, 0, 0}, extents, from, start));
    ASSERT_TRUE(mesh->FindNearest({5, 0, 0}, extents, to, end));
    ASSERT_TRUE(mesh->FindNearest({45, 0, 0}, extents, island, far));
    // The obstacle is 2 high around y = 1, so its top is at 2. The search spans y 1.7 to 2.7,
    // which includes that top but not the floor at 0.
    EXPECT_FALSE(mesh->FindNearest({0, 2.2f, 0}, {0.4f, 0.5f, 0.4f}, to, end)) << "nothing walkable on the wall";
    // Repeated because the failed search was handed the same two variables, and FindPath needs a
    // valid polygon and point.
    ASSERT_TRUE(mesh->FindNearest({5, 0, 0}, extents, to, end));

    std::vector<Vector3> corners;
    ASSERT_TRUE(mesh->FindPath(from, start, to, end, corners));
    // Start and end are corners themselves, so a third means at least one bend.
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(glm::length(corners.front() - start), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(corners.back() - end), 0.0f, 1e-3f);
    for (const Vector3& corner : corners) {
        // Kept about one agent radius from the wall (x -0.5..0.5, z -4..4).
        const float away = glm::length(
            Vector2(std::max(std::abs(corner.x) - 0.5f, 0.0f), std::max(std::abs(corner.z) - 4.0f, 0.0f)));
        EXPECT_GT(away, 0.35f) << corner.x << ", " << corner.z;
    }

    EXPECT_FALSE(mesh->FindPath(from, start, island, far, corners));
    // The vector still held the corners of the first path, so being empty shows that a failed
    // search clears it.
    EXPECT_TRUE(corners.empty());
}

}  // namespace
