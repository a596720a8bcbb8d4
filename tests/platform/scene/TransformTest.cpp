/*
 * Checks world poses worked out through a chain of parents, and the placement stamp that tells
 * other caches when such a pose may have changed. Both tests read a pose before each write, so
 * that a remembered value exists which the write has to make stale. Local values are then changed
 * on the object, on its ancestors and beside it, and the next read must follow the first two and
 * ignore the last.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// Compares axis by axis within 1e-4, since turns by 90 degrees leave small rounding errors. A
// failure names the step and the axis.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

class TransformTest : public EngineTest {};

// World poses are kept between reads while nothing changes; each change above an
// object must still reach the next read.
TEST_F(TransformTest, WorldPoseReadsFollowEveryChangeAboveTheObject) {
    Transform& top = GameObject::Create("Top").transform();
    Transform& middle = GameObject::Create("Middle").transform();
    Transform& leaf = GameObject::Create("Leaf").transform();
    Transform& other = GameObject::Create("Other").transform();
    // With false the local values are kept, so the world positions below are plain sums down the
    // chain.
    middle.SetParent(&top, false);
    leaf.SetParent(&middle, false);
    middle.localPosition = Vector3(0, 0, 1);
    leaf.localPosition = Vector3(1, 0, 0);
    other.localPosition = Vector3(0, 5, 0);
    ExpectNear(leaf.position(), {1, 0, 1}, "at first");
    ExpectNear(leaf.position(), {1, 0, 1}, "read again");

    top.localPosition = Vector3(10, 0, 0);
    ExpectNear(leaf.position(), {11, 0, 1}, "the top moved");
    top.SetLocalEulerAngles({0, 90, 0});
    // Seen from the top the leaf sits at (1, 0, 1). The turn makes that (1, 0, -1), and the top's
    // own (10, 0, 0) is added.
    ExpectNear(leaf.position(), {11, 0, -1}, "the top turned: +x becomes -z, +z becomes +x");
    ExpectNear(leaf.forward(), {1, 0, 0}, "the leaf turns with it");
    middle.localScale = Vector3(2.0f);
    // The scale stretches the leaf's offset to (2, 0, 0) but not the middle's own (0, 0, 1),
    // giving (2, 0, 1) before the turn and (11, 0, -2) after it.
    ExpectNear(leaf.position(), {11, 0, -2}, "the middle grew");

    middle.SetParent(&other, false);
    ExpectNear(leaf.position(), {2, 5, 1}, "the middle moved under another parent");
    ExpectNear(leaf.forward(), {0, 0, 1}, "and no longer turns with the top");
    // Column 3 of the matrix holds the translation.
    ExpectNear(Vector3(leaf.localToWorldMatrix()[3]), {2, 5, 1}, "the matrix agrees");
}

// Caches of world placements (the UI's camera canvases, the physics world's colliders)
// compare the stamp: it must stay through writes elsewhere and move with any write that
// can move the object.
TEST_F(TransformTest, ThePlacementStampMovesOnlyWithWritesAtOrAboveTheObject) {
    Transform& top = GameObject::Create("Top").transform();
    Transform& leaf = GameObject::Create("Leaf").transform();
    Transform& sibling = GameObject::Create("Sibling").transform();
    Transform& elsewhere = GameObject::Create("Elsewhere").transform();
    leaf.SetParent(&top, false);
    sibling.SetParent(&top, false);
    leaf.localPosition = Vector3(1, 0, 0);
    uint64_t stamp = leaf.PlacedAt();
    EXPECT_EQ(leaf.PlacedAt(), stamp) << "read again";

    elsewhere.localPosition = Vector3(0, 3, 0);
    sibling.localRotation = Rotation::Euler({0, 45, 0});
    EXPECT_EQ(leaf.PlacedAt(), stamp) << "writes beside the object";
    ExpectNear(leaf.position(), {1, 0, 0}, "kept through them");

    // The rows run in order and build on each other: x = 2 becomes 6 under scale 3, the turn about
    // z swings it to y = 6, and under the new parent at y = 3 the local (2, 0, 0) counts plainly
    // again. Writing an equal value moves the stamp too.
    const struct {
        const char* what;
        std::function<void()> write;
        Vector3 position;
    } moves[] = {
        {"its own position", [&] { leaf.localPosition = Vector3(2, 0, 0); }, {2, 0, 0}},
        {"the same value written again", [&] { leaf.localPosition = Vector3(2, 0, 0); }, {2, 0, 0}},
        {"the parent's scale", [&] { top.localScale = Vector3(3.0f); }, {6, 0, 0}},
        {"the parent's turn", [&] { top.SetLocalEulerAngles({0, 0, 90}); }, {0, 6, 0}},
        {"a new parent", [&] { leaf.SetParent(&elsewhere, false); }, {2, 3, 0}},
        {"the new parent's move", [&] { elsewhere.localPosition = Vector3(0, 4, 0); }, {2, 4, 0}},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        (void)leaf.rotation();   // the rotation's cache too is read before the write
        move.write();
        // The stamp grows with each move, so a cache needs to keep just the last number it saw.
        EXPECT_GT(leaf.PlacedAt(), stamp);
        stamp = leaf.PlacedAt();
        ExpectNear(leaf.position(), move.position, "the world position");
    }
    top.localPosition = Vector3(9, 9, 9);
    EXPECT_EQ(leaf.PlacedAt(), stamp) << "the old parent no longer counts";
    ExpectNear(leaf.up(), {0, 1, 0}, "nor turns it");
}

}  // namespace
