#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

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
    ExpectNear(leaf.position(), {11, 0, -1}, "the top turned: +x becomes -z, +z becomes +x");
    ExpectNear(leaf.forward(), {1, 0, 0}, "the leaf turns with it");
    middle.localScale = Vector3(2.0f);
    ExpectNear(leaf.position(), {11, 0, -2}, "the middle grew");

    middle.SetParent(&other, false);
    ExpectNear(leaf.position(), {2, 5, 1}, "the middle moved under another parent");
    ExpectNear(leaf.forward(), {0, 0, 1}, "and no longer turns with the top");
    ExpectNear(Vector3(leaf.localToWorldMatrix()[3]), {2, 5, 1}, "the matrix agrees");
}

}  // namespace
