/*
 * Follows a counter that writes a whole number, with optional text before and after it, into the
 * Text on its own object. Init sets the number at once and ends a running count; StartAnimation
 * counts from the number now held to the target over the following frames. Number() and the
 * displayed text are checked separately because they can differ while the object is inactive.
 */
#include "studio/animation/UINumberAnimation.h"

#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class UINumberAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    UINumberAnimation& Counter() {
        GameObject* button = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Button"));
        // The counter goes on the child named Label, since that is the object holding the Text it
        // writes to.
        GameObject& label = button->transform().Find("Label")->gameObject();
        text = label.GetComponent<Text>();
        return label.AddComponent<UINumberAnimation>();
    }
    Text* text = nullptr;
};

TEST_F(UINumberAnimationTest, ACountShowsWholeNumbersTruncatedAndEndsOnItsTarget) {
    UINumberAnimation& counter = Counter();
    counter.Init(0, "$", " pts");
    EXPECT_EQ(text->text, "$0 pts");
    // No animTime is set, so the default applies: twelve frames of 1/60 s, or 0.2 s. Frame 1 is at
    // 7/12 = 0.58 and still shows 0, where rounding would already show 1.
    counter.StartAnimation(7);
    std::vector<std::string> shown{text->text};
    for (int frame = 0; frame < 14; ++frame) {
        game->engine().Step(1.0f / 60.0f);
        shown.push_back(text->text);
    }
    // Frame k of 12 shows 7k/12 truncated; the 13th lands on 7.
    const std::vector<std::string> want = {"$0 pts", "$0 pts", "$1 pts", "$1 pts", "$2 pts", "$2 pts", "$3 pts",
                                           "$4 pts", "$4 pts", "$5 pts", "$5 pts", "$6 pts", "$7 pts", "$7 pts",
                                           "$7 pts"};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(counter.Number(), 7);
}

// Twenty units in 2 s at 0.01 s a frame give about 10 frames per unit. Truncation shows 5 from 5
// up to 6, but 0 for everything between -1 and 1, hence about 20 frames. The margin of 2 allows
// for float error at the edges.
TEST_F(UINumberAnimationTest, ACountThroughZeroShowsZeroTwiceAsLong) {
    UINumberAnimation& counter = Counter();
    counter.Init(10);
    counter.animTime = 2.0f;
    counter.StartAnimation(-10);
    std::map<int, int> frames;
    for (int frame = 0; frame < 250; ++frame) {
        ++frames[counter.Number()];
        game->engine().Step(0.01f);
    }
    EXPECT_EQ(counter.Number(), -10);
    for (const int other : {5, -5}) {
        SCOPED_TRACE(other);
        EXPECT_GE(frames[0], frames[other] * 2 - 2);
        EXPECT_LE(frames[0], frames[other] * 2 + 2);
    }
}

TEST_F(UINumberAnimationTest, ARestartCountsOnFromTheValueReached) {
    UINumberAnimation& counter = Counter();
    counter.Init(0);
    counter.StartAnimation(100);
    // Six of the twelve frames of the default duration, so the count is half way, at 50.
    for (int frame = 0; frame < 6; ++frame) game->engine().Step(1.0f / 60.0f);
    const int reached = counter.Number();
    EXPECT_EQ(reached, 50);
    counter.StartAnimation(0);
    EXPECT_EQ(counter.Number(), 50) << "starts where the first count was";
    game->engine().Step(1.0f / 60.0f);
    EXPECT_LT(counter.Number(), 50);
    EXPECT_GT(counter.Number(), 0);
    game->RunSeconds(0.5f);
    EXPECT_EQ(text->text, "0");
}

TEST_F(UINumberAnimationTest, LargeValuesEndExactly) {
    UINumberAnimation& counter = Counter();
    counter.Init(20000000);
    // Above 2^24 = 16777216 a float holds only even whole numbers, so 20000003 cannot come out of
    // float interpolation; the end must be taken from the integer target.
    counter.StartAnimation(20000003);
    game->RunSeconds(0.5f);
    EXPECT_EQ(text->text, "20000003");
}

TEST_F(UINumberAnimationTest, TheDelayCountsScaledTimeEvenOnRealTime) {
    UINumberAnimation& counter = Counter();
    counter.Init(0);
    counter.delayTime = 0.1f;
    // At scale 0 the 0.1 s delay never runs out, so the count does not begin however long the
    // frames go on.
    Time::timeScale = 0.0f;
    counter.StartAnimation(9);
    game->RunSeconds(1.0f);
    EXPECT_EQ(text->text, "0") << "held by the delay";
    Time::timeScale = 1.0f;
    game->RunSeconds(1.0f);
    EXPECT_EQ(text->text, "9");
}

TEST_F(UINumberAnimationTest, AnInactiveElementKeepsTheLastTextWrittenAndInitStopsACount) {
    UINumberAnimation& counter = Counter();
    counter.Init(3, std::nullopt, "x");
    EXPECT_EQ(text->text, "3x");
    counter.StartAnimation(50);
    game->engine().Step(0.05f);
    // Init replaces the affixes too: the earlier "x" is gone, and the text is "8", not "8x".
    counter.Init(8);
    game->RunSeconds(0.5f);
    EXPECT_EQ(text->text, "8") << "the count was cut short";
    counter.gameObject().SetActive(false);
    // While the object is inactive, Init still stores the number but leaves the text alone.
    counter.Init(12);
    EXPECT_EQ(text->text, "8");
    EXPECT_EQ(counter.Number(), 12);
}

}  // namespace
