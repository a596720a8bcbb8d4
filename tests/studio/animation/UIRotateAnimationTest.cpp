/*
 * Turns an element about z and reads its local angle between steps. With a duration the spin ends
 * on a fixed angle, clears `animating` and calls back once; without one it goes on.
 */
#include "studio/animation/UIRotateAnimation.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class UIRotateAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    Transform& Element() {
        return GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"))->transform();
    }
};

// The spin passes 30 + 40 * 0.5 = 50 degrees half way, yet ends on 40 * 1 = 40, not 70: the end
// angle leaves out the starting one.
TEST_F(UIRotateAnimationTest, AFiniteSpinEndsOnSpeedTimesDurationWhateverItsStartAngle) {
    Transform& element = Element();
    element.SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    auto& rotate = element.gameObject().AddComponent<UIRotateAnimation>();
    rotate.rotateSpeed = 40.0f;
    rotate.animTime = 1.0f;
    int ended = 0;
    rotate.StartAnimation(false, false, [&] { ++ended; });
    EXPECT_TRUE(rotate.animating);
    game->engine().Step(0.5f);
    EXPECT_NEAR(element.localEulerAngles().z, 30.0f + 40.0f * 0.5f, 1e-3f) << "first step used the frame before";
    game->engine().Step(0.25f);
    EXPECT_EQ(ended, 0);
    game->engine().Step(0.25f);
    EXPECT_NEAR(element.localEulerAngles().z, 40.0f, 1e-4f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rotate.animating);
    EXPECT_FALSE(rotate.CheckInitState());
    // Turning the element back by hand is enough for CheckInitState, so it looks at the present
    // angle and not at whether a spin has run.
    element.SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_TRUE(rotate.CheckInitState());
}

TEST_F(UIRotateAnimationTest, WithoutADurationItSpinsForEver) {
    Transform& element = Element();
    auto& rotate = element.gameObject().AddComponent<UIRotateAnimation>();
    rotate.rotateSpeed = 90.0f;
    int ended = 0;
    rotate.StartAnimation(false, false, [&] { ++ended; });
    // Ten seconds at 90 degrees a second is two and a half turns, with no callback.
    game->RunSeconds(10.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(rotate.animating);
}

}  // namespace
