/*
 * Hangs a tilted child below a parent that turns 30 degrees a frame and checks that the child
 * keeps the world rotation it had on its first frame.
 */
#include "framework/components/RotateFixed.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Turns its object about y every frame.
class Spinner : public Behaviour {
protected:
    void Tick() override { transform().Rotate({0, 30, 0}); }
};

class RotateFixedTest : public EngineTest {};

TEST_F(RotateFixedTest, KeepsTheWorldRotationOfItsFirstFrameUnderATurningParent) {
    GameObject& parent = GameObject::Create("Turret");
    parent.AddComponent<Spinner>();
    GameObject& child = GameObject::Create("Sign");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetEulerAngles({0, 0, 20});
    child.AddComponent<RotateFixed>();

    game->RunFrames(1);
    const Quaternion kept = child.transform().rotation();
    EXPECT_NEAR(child.transform().eulerAngles().z, 20.0f, 1e-3f);
    game->RunFrames(4);
    // A quaternion and its negative are the same rotation, so the dot product counts by size
    // alone.
    EXPECT_NEAR(glm::abs(glm::dot(child.transform().rotation(), kept)), 1.0f, 1e-5f);
    // Five frames at 30 degrees.
    EXPECT_NEAR(parent.transform().eulerAngles().y, 150.0f, 1e-3f) << "the parent did turn";
}

}  // namespace
