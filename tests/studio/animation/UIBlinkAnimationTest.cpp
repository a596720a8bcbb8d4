/*
 * Checks the blink through the alpha of the CanvasGroup beside it: adding the component makes the
 * element visible, StartAnimation hides it, and from then on stepped frames alone flip it.
 */
#include "studio/animation/UIBlinkAnimation.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

class UIBlinkAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
};

TEST_F(UIBlinkAnimationTest, FirstShowsAfterTheDelayAndOneIntervalThenFlipsEveryInterval) {
    GameObject* object = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
    auto* group = object->GetComponent<CanvasGroup>();
    group->alpha = 0.3f;
    auto& blink = object->AddComponent<UIBlinkAnimation>();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "set visible at creation";
    blink.delayTime = 0.25f;
    blink.intervalTime = 0.25f;
    blink.StartAnimation();
    // Sampled before the first step, so eight frames give nine values and the leading 0 is
    // StartAnimation's own doing.
    std::vector<float> alphas{group->alpha};
    for (int frame = 0; frame < 8; ++frame) {
        // 0.125 is exact in binary, so 0.5 s falls precisely on the fourth step and the flips can
        // be compared frame by frame.
        game->engine().Step(0.125f);
        alphas.push_back(group->alpha);
    }
    // Frames of 0.125 s: hidden until 0.5 s (delay + interval), then flips every 0.25 s.
    EXPECT_EQ(alphas, (std::vector<float>{0, 0, 0, 0, 1, 1, 0, 0, 1}));
    EXPECT_FALSE(blink.CheckInitState());
}

}  // namespace
