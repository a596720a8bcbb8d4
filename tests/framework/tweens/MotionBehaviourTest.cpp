/*
 * Tests what timed motions share, through the scale and anchored-move components: the curve, the
 * delay, restarts with default arguments, and switching themselves off at the end. A component
 * starts disabled, ON stores target and timing and enables it, and Step then moves the value until
 * progress passes one. Intermediate values are compared with a tolerance but end values exactly,
 * because a motion must land on its target without rounding error.
 */
#include "framework/tweens/MotionBehaviour.h"

#include "framework/tweens/AnchoredTranslateBehaviour.h"
#include "framework/tweens/ScaleBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

float Curve(float progress, float power) { return std::sin(std::pow(progress, power) * 3.1415927f / 2.0f); }

class MotionBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("tweens"); }
};

struct ScaleCase {
    const char* name;
    float transit;
    float power;
    float frameSeconds;
    // The first frame whose total time reaches the transit: 0.35 / 0.1 = 3.5 gives 4, and 0.52 *
    // 60 = 31.2 gives 32.
    int framesToEnd;
};
const ScaleCase scaleCases[] = {
    {"PowerTwo", 0.35f, 2.0f, 0.1f, 4},
    {"PowerOne", 0.35f, 1.0f, 0.1f, 4},
    {"PowerThreeAtSixtyHertz", 0.52f, 3.0f, 1.0f / 60.0f, 32},
};

void PrintTo(const ScaleCase& row, std::ostream* os) { *os << row.name; }

// EngineTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second fixture base.
class ScaleRun : public EngineTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleRun, FollowsTheCurveAndEndsExactlyOnTheFrameItPassesOne) {
    const ScaleCase& row = GetParam();
    GameObject& object = GameObject::Create("Hint");
    object.transform().localScale = Vector3(0.1f);
    ScaleBehaviour& scale = object.AddComponent<ScaleBehaviour>();
    EXPECT_FALSE(scale.enabled()) << "waits for ON";
    const Vector3 end(0.35f, 1.7f, 1.0f);
    scale.ON(end, row.transit, row.power);
    // Stops one frame short, so the component must still be enabled throughout the loop and the
    // single step after it must finish the motion.
    for (int frame = 1; frame < row.framesToEnd; ++frame) {
        game->engine().Step(row.frameSeconds);
        const float k = Curve(frame * row.frameSeconds / row.transit, row.power);
        SCOPED_TRACE(frame);
        // In the first row's first frame progress is 0.1 / 0.35 = 0.286, the curve gives 0.128 and
        // x becomes about 0.132.
        EXPECT_NEAR(object.transform().localScale->x, 0.1f + (0.35f - 0.1f) * k, 1e-4f);
        EXPECT_NEAR(object.transform().localScale->y, 0.1f + (1.7f - 0.1f) * k, 1e-4f);
        ASSERT_TRUE(scale.enabled());
    }
    game->engine().Step(row.frameSeconds);
    EXPECT_EQ(object.transform().localScale, end);
    EXPECT_FALSE(scale.enabled());
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleRun, testing::ValuesIn(scaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionBehaviourTest, ADelayHoldsTheTweenAndTheFrameItRunsOutInDoesNotAdvance) {
    GameObject& object = GameObject::Create("Hint");
    ScaleBehaviour& scale = object.AddComponent<ScaleBehaviour>();
    scale.ON(Vector3(2.0f), 1.0f, 1.0f, 0.5f);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_EQ(object.transform().localScale, Vector3(1.0f)) << "two frames count the delay down";
    // The delay reached zero in the step before without moving anything, so this is the first step
    // that counts: progress 0.25, scale 1.383.
    game->engine().Step(0.25f);
    EXPECT_NEAR(object.transform().localScale->x, 1.0f + Curve(0.25f, 1.0f), 1e-5f);
}

TEST_F(MotionBehaviourTest, ARestartWithDefaultsKeepsSpeedPowerAndAPendingDelay) {
    GameObject& object = GameObject::Create("Hint");
    ScaleBehaviour& scale = object.AddComponent<ScaleBehaviour>();
    scale.ON(Vector3(2.0f), 0.5f, 1.0f, 0.5f);
    game->engine().Step(0.25f);   // delay 0.5 -> 0.25
    // Only the target is given. Speed 1 / 0.5 = 2, power 1 and the 0.25 s of delay still left all
    // stay in force.
    scale.ON(Vector3(3.0f));
    game->engine().Step(0.25f);
    EXPECT_EQ(object.transform().localScale, Vector3(1.0f)) << "the rest of the delay still holds";
    // Progress is 0.25 * 2 = 0.5, so the scale is 1 + 2 * 0.707 = 2.414.
    game->engine().Step(0.25f);
    EXPECT_NEAR(object.transform().localScale->x, 1.0f + 2.0f * Curve(0.5f, 1.0f), 1e-5f) << "speed 2, power 1 kept";
    game->engine().Step(0.25f);
    EXPECT_EQ(object.transform().localScale, Vector3(3.0f));
}

TEST_F(MotionBehaviourTest, AnchoredMoveSlidesTheUiRectangleAndLeavesAPlainObjectAlone) {
    GameObject* panel = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Panel"));
    ASSERT_NE(panel, nullptr);
    // Find returns a plain transform, while the anchored position exists on UI rectangles only.
    auto* element = dynamic_cast<RectTransform*>(panel->transform().Find("Element"));
    ASSERT_NE(element, nullptr);
    AnchoredTranslateBehaviour& slide = element->gameObject().AddComponent<AnchoredTranslateBehaviour>();
    slide.ON(Vector2(30.0f, 40.0f), 0.5f);
    game->engine().Step(0.25f);
    const float k = Curve(0.5f, 2.0f);
    // The element rests at (-50, -20), so the ways to go are 80 and 60. No power was passed, and
    // the default of 2 gives k = 0.383.
    EXPECT_NEAR(element->anchoredPosition().x, -50.0f + 80.0f * k, 1e-4f);
    EXPECT_NEAR(element->anchoredPosition().y, -20.0f + 60.0f * k, 1e-4f);
    game->engine().Step(0.25f);
    EXPECT_EQ(element->anchoredPosition(), Vector2(30.0f, 40.0f));

    GameObject& plain = GameObject::Create("Plain");
    AnchoredTranslateBehaviour& none = plain.AddComponent<AnchoredTranslateBehaviour>();
    EXPECT_EQ(none._RectTransform(), nullptr);
    // With no rectangle to move, the motion still runs out its time and disables itself.
    none.ON(Vector2(5.0f, 5.0f), 0.1f);
    game->RunFrames(10);
    EXPECT_EQ(plain.transform().localPosition, Vector3(0.0f));
    EXPECT_FALSE(none.enabled());
}

}  // namespace
