/*
 * Steps a fade by hand and reads the alpha of the CanvasGroup on the same object. A fade runs in
 * passes between fadeOutValue and 0; startFromTransparent and the reverse argument pick the end it
 * starts from, and repeatNum decides after how many arrivals it stops and calls back.
 * StartAnimation puts the group on the starting value within the call, so that value can be
 * checked before a frame has run.
 */
#include "studio/animation/UIFadeAnimation.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class UIFadeAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    // Builds a new element per call and points `group` at it, so `group` belongs to the latest
    // fade only; earlier elements stay in the scene.
    UIFadeAnimation& Fade() {
        GameObject* object = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
        group = object->GetComponent<CanvasGroup>();
        return object->AddComponent<UIFadeAnimation>();
    }
    CanvasGroup* group = nullptr;
};

TEST_F(UIFadeAnimationTest, RepeatNumCountsThePassesThatArriveAtTheEnd) {
    // Passes of 0.5 s in frames of 0.125 s: a pass turns in the frame after t reaches 0.5.
    struct Row {
        const char* name;
        int repeatNum;
        int endFrame;   // the frame whose step finishes the fade; -1: never
    };
    // A pass takes four frames and the finish shows one frame later: 4 + 1 = 5 for one pass. With
    // repeatNum 2 the way back is not counted, so three passes run: 3 * 4 + 1 = 13. A repeatNum of
    // 0 never ends.
    const Row rows[] = {{"OnePass", 1, 5}, {"ThereBackThere", 2, 13}, {"Endless", 0, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIFadeAnimation& fade = Fade();
        fade.fadeOutValue = 0.8f;
        fade.animTime = 0.5f;
        fade.repeatNum = row.repeatNum;
        int ended = 0;
        int endedAt = -1;
        fade.StartAnimation(false, false, [&] { ++ended; });
        EXPECT_FLOAT_EQ(group->alpha, 0.8f) << "starts on fadeOutValue";
        float lowest = 1.0f;
        float highestAfterFirstPass = 0.0f;
        for (int frame = 1; frame <= 40; ++frame) {
            game->engine().Step(0.125f);
            lowest = std::fmin(lowest, group->alpha);
            // The first pass is over by frame 5, so this maximum tells a fade that stays at 0 from
            // one that climbs back to 0.8.
            if (frame > 5) highestAfterFirstPass = std::fmax(highestAfterFirstPass, group->alpha);
            // Keeps the first frame in which the callback was seen; the count in `ended`
            // separately catches a second call.
            if (ended && endedAt < 0) endedAt = frame;
        }
        EXPECT_EQ(endedAt, row.endFrame);
        EXPECT_EQ(ended, row.endFrame < 0 ? 0 : 1);
        EXPECT_FLOAT_EQ(lowest, 0.0f);
        if (row.repeatNum == 1) EXPECT_FLOAT_EQ(highestAfterFirstPass, 0.0f) << "stays on the end value";
        else EXPECT_FLOAT_EQ(highestAfterFirstPass, 0.8f) << "comes back up";
        EXPECT_FALSE(fade.CheckInitState());
    }
}

TEST_F(UIFadeAnimationTest, FromTransparentAndReverseChooseTheDirection) {
    struct Row {
        const char* name;
        bool fromTransparent, reverse;
        float start, middle;
    };
    // The two flags cancel out: the fade starts at 0 when exactly one of them is set and at 0.8
    // otherwise.
    const Row rows[] = {{"Out", false, false, 0.8f, 0.4f},
                        {"In", true, false, 0.0f, 0.4f},
                        {"OutReversed", false, true, 0.0f, 0.4f},
                        {"InReversed", true, true, 0.8f, 0.4f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIFadeAnimation& fade = Fade();
        fade.fadeOutValue = 0.8f;
        fade.animTime = 1.0f;
        fade.repeatNum = 1;
        fade.startFromTransparent = row.fromTransparent;
        fade.StartAnimation(row.reverse);
        EXPECT_FLOAT_EQ(group->alpha, row.start);
        game->engine().Step(0.5f);
        EXPECT_NEAR(group->alpha, row.middle, 1e-5f);
        // 1.25 s in total oversteps the 1 s pass, and the value must stop at the opposite end: 0.8
        // - 0.8 = 0, or 0.8 - 0 = 0.8.
        game->engine().Step(0.75f);
        EXPECT_FLOAT_EQ(group->alpha, 0.8f - row.start);
    }
}

TEST_F(UIFadeAnimationTest, AFadeWithoutDurationLandsOnItsEndAtOnce) {
    // Neither animTime nor repeatNum is set, so this fade runs on the component's defaults.
    UIFadeAnimation& fade = Fade();
    fade.fadeOutValue = 0.6f;
    fade.startFromTransparent = true;
    int ended = 0;
    fade.StartAnimation(false, false, [&] { ++ended; });
    game->RunFrames(3);
    EXPECT_FLOAT_EQ(group->alpha, 0.6f);
    EXPECT_EQ(ended, 1);
}

TEST_F(UIFadeAnimationTest, AnElementWithoutAGroupLogsAndStaysStill) {
    GameObject& object = GameObject::Create("Plain");
    UIFadeAnimation& fade = object.AddComponent<UIFadeAnimation>();
    // The message is logged when the component is added, before a fade is asked for. The frames
    // below carry no expectation; they show that starting and updating cope without a group.
    EXPECT_TRUE(game->log.Contains("UIFadeAnimation: [Plain] has no CanvasGroup"));
    fade.animTime = 0.5f;
    fade.StartAnimation();
    game->RunFrames(10);
}

}  // namespace
