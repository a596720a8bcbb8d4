/*
 * Spawns effect templates from the lifecycle test content in the two ways EffectBase offers, under
 * a parent or at a world pose, and checks which transform values result.
 */
#include "framework/messages/EffectBase.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class EffectBaseTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("lifecycle"); }
};

TEST_F(EffectBaseTest, SpawnsTemplatesUnderAParentOrAtAWorldPose) {
    GameObject& parent = GameObject::Create("Parent");
    // Raised by 10 so that local and world values differ: the child keeps local (1, 2, 3) whatever
    // the parent's place.
    parent.transform().localPosition = {0, 10, 0};
    Transform* under = EffectBase::ON(&parent.transform(), "Prefabs/Thing");
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), &parent.transform());
    EXPECT_EQ(under->localPosition, Vector3(1, 2, 3)) << "the template's own values as local values";
    Transform* placed = EffectBase::ON(Vector3(5, 0, 0), Vector3(0, 45, 0), "Prefabs/Thing");
    ASSERT_NE(placed, nullptr);
    // The given pose replaces the template's own (1, 2, 3).
    EXPECT_EQ(placed->position(), Vector3(5, 0, 0));
    EXPECT_NEAR(placed->eulerAngles().y, 45.0f, 1e-3f);
    // An empty path and an unknown one both give null.
    EXPECT_EQ(EffectBase::ON(&parent.transform(), std::string()), nullptr);
    EXPECT_EQ(EffectBase::ON(Vector3(0.0f), std::string("Prefabs/Missing")), nullptr);
}

}  // namespace
