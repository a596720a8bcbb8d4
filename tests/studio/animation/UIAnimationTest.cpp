/*
 * Checks the interface animations for move, scale and rotate: the curve they follow, hiding during
 * a delay, starting from the current state, restarting, activation and the choice of clock. Each
 * run is measured against a start state the component captured from its element, so the order in
 * which a test places the element and adds the component matters. Copies of one element at (-50,
 * -20) are used, and the expected positions are derived from that point. Time is advanced in steps
 * that add up exactly to the run's length where the end is compared exactly.
 */
#include "studio/animation/UIAnimation.h"

#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "studio/animation/UIMoveAnimation.h"
#include "studio/animation/UIRotateAnimation.h"
#include "studio/animation/UIScaleAnimation.h"

#include <gtest/gtest.h>

namespace {

class UIAnimationTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    RectTransform& Element() {
        GameObject* object = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
        return *RectTransform::Of(&object->transform());
    }
};

// curve(t) = t * t: slow start, fast end, so a mirrored run shows.
AnimationCurve SlowStart() { return AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}}); }

struct CurveCase {
    const char* name;
    bool scale;     // a scale run, else a move run
    bool reverse;
    bool curved;    // SlowStart, else no keys (linear)
    // With t * t a quarter of the time gives 0.0625 and three quarters give 0.5625. Played
    // backwards the scale run gives 1 - 0.75 * 0.75 = 0.4375 and 1 - 0.25 * 0.25 = 0.9375. Without
    // keys both fractions equal the time.
    float atQuarter, atThreeQuarters;   // fraction of the way from the run's start to its end
};

// Move: the curve keeps its shape forwards in time in both directions. Scale: a
// reverse run plays the forward path backwards (1 - curve(1 - t)).
const CurveCase curveCases[] = {
    {"MoveLinear", false, false, false, 0.25f, 0.75f},
    {"MoveCurved", false, false, true, 0.0625f, 0.5625f},
    {"MoveCurvedReverse", false, true, true, 0.0625f, 0.5625f},
    {"ScaleLinearReverse", true, true, false, 0.25f, 0.75f},
    {"ScaleCurved", true, false, true, 0.0625f, 0.5625f},
    {"ScaleCurvedReverse", true, true, true, 0.4375f, 0.9375f},
};

TEST_F(UIAnimationTest, MoveAndScaleFollowTheirCurveFromStartToEnd) {
    for (const CurveCase& row : curveCases) {
        SCOPED_TRACE(row.name);
        RectTransform& element = Element();
        // Read before any run starts, because starting a reverse move shifts the element at once.
        const Vector2 initPos = element.anchoredPosition();
        UIAnimation* animation = nullptr;
        if (row.scale) {
            auto& scale = element.gameObject().AddComponent<UIScaleAnimation>();
            scale.deltaScale = Vector3(1.0f, 2.0f, 0.0f);
            if (row.curved) scale.animCurve = SlowStart();
            animation = &scale;
        } else {
            auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
            move.deltaPos = Vector2(100.0f, -40.0f);
            if (row.curved) move.animCurve = SlowStart();
            animation = &move;
        }
        animation->animTime = 1.0f;
        // Where the run starts and ends, and the value at a fraction of the way.
        const Vector3 forwardFrom = row.scale ? Vector3(1.0f) : Vector3(initPos, 0.0f);
        const Vector3 forwardTo = forwardFrom + (row.scale ? Vector3(1.0f, 2.0f, 0.0f) : Vector3(100.0f, -40.0f, 0.0f));
        const Vector3 from = row.reverse ? forwardTo : forwardFrom;
        const Vector3 to = row.reverse ? forwardFrom : forwardTo;
        // Brings scale and position into one vector type, so the same checks serve both kinds of
        // run.
        auto value = [&] {
            return row.scale ? Vector3(element.localScale) : Vector3(element.anchoredPosition(), 0.0f);
        };
        auto expectAt = [&](float fraction, const char* when) {
            const Vector3 want = from + (to - from) * fraction;
            EXPECT_NEAR(value().x, want.x, 1e-3f) << when;
            EXPECT_NEAR(value().y, want.y, 1e-3f) << when;
        };
        int ended = 0;
        // The second argument is false, so the run begins from the captured state and not from
        // wherever the element is now.
        animation->StartAnimation(row.reverse, false, [&] { ++ended; });
        // Only moves are checked before the first step. For a scale run nothing is claimed about
        // this moment.
        if (!row.scale) expectAt(0.0f, "set to its start at once");
        game->engine().Step(0.25f);
        expectAt(row.atQuarter, "a quarter in");
        game->engine().Step(0.5f);
        expectAt(row.atThreeQuarters, "three quarters in");
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(animation->animating);
        game->engine().Step(0.25f);
        // The steps 0.25, 0.5 and 0.25 add up to exactly 1 s, so the run ends on this step. The
        // end value is set directly, which allows an exact comparison even for the curved rows.
        EXPECT_EQ(value(), to) << "lands exactly on its end";
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(animation->animating);
    }
}

TEST_F(UIAnimationTest, HideUntilDelayZeroesTheScaleOnlyWhereTheMemberSaysSo) {
    struct Row {
        const char* name;
        int kind;   // 0 move, 1 scale, 2 rotate
        bool reverse;
        bool hides;
    };
    const Row rows[] = {{"MoveForward", 0, false, true},   {"MoveReverse", 0, true, false},
                        {"ScaleForward", 1, false, true},  {"ScaleReverse", 1, true, false},
                        {"RotateForward", 2, false, true}, {"RotateReverse", 2, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RectTransform& element = Element();
        // Set before the animation component is added, so that 2 is the scale it captures and has
        // to bring back after hiding.
        element.localScale = Vector3(2.0f);
        UIAnimation* animation = nullptr;
        if (row.kind == 0) {
            auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
            move.deltaPos = Vector2(80.0f, 0.0f);
            animation = &move;
        } else if (row.kind == 1) {
            auto& scale = element.gameObject().AddComponent<UIScaleAnimation>();
            scale.deltaScale = Vector3(1.0f);
            animation = &scale;
        } else {
            auto& rotate = element.gameObject().AddComponent<UIRotateAnimation>();
            rotate.rotateSpeed = 90.0f;
            animation = &rotate;
        }
        animation->hideUntilDelay = true;
        animation->delayTime = 0.5f;
        animation->animTime = 1.0f;
        animation->StartAnimation(row.reverse);
        game->engine().Step(0.25f);
        EXPECT_EQ(element.localScale, row.hides ? Vector3(0.0f) : Vector3(2.0f)) << "during the delay";
        if (row.kind == 0) {
            // A move takes its start position at once and then waits there: -50 for a forward run,
            // -50 + 80 = 30 for a reverse one. The delay holds back the motion, not the placement.
            EXPECT_EQ(element.anchoredPosition(), row.reverse ? Vector2(30.0f, -20.0f) : Vector2(-50.0f, -20.0f))
                << "stands at its start during the delay";
        }
        game->engine().Step(0.25f);
        // For a reverse scale run the first visible value is the far end, 2 + 1 = 3. A forward run
        // starts at the captured 2.
        const Vector3 after = row.kind == 1 && row.reverse ? Vector3(3.0f) : Vector3(2.0f);
        EXPECT_EQ(element.localScale, after) << "the captured scale, or a scale run's start, after the delay";
    }
}

TEST_F(UIAnimationTest, AMoveFromItsCurrentStateTravelsTheFullDeltaAndSnapsToTheComputedEnd) {
    RectTransform& element = Element();
    auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
    move.deltaPos = Vector2(100.0f, 0.0f);
    move.animTime = 1.0f;
    // Comes after the component was added, so the captured position remains (-50, -20) while the
    // element now stands at the origin.
    element.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    move.StartAnimation(false, true);
    game->engine().Step(0.5f);
    // The run covers the full delta from the current position, so half of it leads from x = 0 to
    // 50, and y stays at 0.
    EXPECT_NEAR(element.anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(element.anchoredPosition().y, 0.0f, 1e-3f);
    game->engine().Step(0.5f);
    // The path itself would lead to (100, 0), but the end is computed from the captured position:
    // (-50 + 100, -20). The element therefore jumps on the last step.
    EXPECT_EQ(element.anchoredPosition(), Vector2(50.0f, -20.0f));
    EXPECT_FALSE(move.CheckInitState());
    // Init puts the element back on the captured position, which the end of a forward run does not
    // do.
    move.Init();
    EXPECT_TRUE(move.CheckInitState());
}

TEST_F(UIAnimationTest, MoveToInitPosEndsOnTheCapturedPosition) {
    RectTransform& element = Element();
    auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
    move.deltaPos = Vector2(100.0f, 10.0f);
    move.moveToInitPos = true;
    move.animTime = 0.5f;
    move.StartAnimation();
    // With moveToInitPos the run starts one delta before the captured position: -50 - 100 = -150
    // and -20 - 10 = -30.
    EXPECT_EQ(element.anchoredPosition(), Vector2(-150.0f, -30.0f));
    game->RunFrames(40);
    EXPECT_TRUE(move.CheckInitState());
}

TEST_F(UIAnimationTest, ASecondStartDropsTheFirstRunsEndAction) {
    RectTransform& element = Element();
    auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
    move.deltaPos = Vector2(100.0f, 0.0f);
    move.animTime = 0.5f;
    std::vector<std::string> ends;
    move.StartAnimation(false, false, [&] { ends.push_back("first"); });
    game->engine().Step(0.25f);
    // The first run is halfway, at x = 0. The new one does not continue from there but goes back
    // to -50, and the end action of the first never fires.
    move.StartAnimation(false, false, [&] { ends.push_back("second"); });
    EXPECT_EQ(element.anchoredPosition(), Vector2(-50.0f, -20.0f)) << "the new run starts from its own first step";
    game->RunSeconds(1.0f);
    EXPECT_EQ(ends, std::vector<std::string>{"second"});
}

TEST_F(UIAnimationTest, AnInactiveElementStartsNothingAndActivationStartsARunWhenAsked) {
    RectTransform& element = Element();
    element.gameObject().SetActive(false);
    auto& move = element.gameObject().AddComponent<UIMoveAnimation>();
    move.deltaPos = Vector2(100.0f, 0.0f);
    move.animTime = 0.5f;
    // Ignored while the element is inactive and not made up for later. Without the flag set below,
    // activation would have no run to begin.
    move.StartAnimation();
    EXPECT_FALSE(move.animating);
    move.animateOnEnable = true;
    element.gameObject().SetActive(true);
    EXPECT_TRUE(move.animating);
    game->RunSeconds(1.0f);
    EXPECT_EQ(element.anchoredPosition(), Vector2(50.0f, -20.0f));
}

TEST_F(UIAnimationTest, ScaledTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    for (const bool realTime : {true, false}) {
        SCOPED_TRACE(realTime ? "real time" : "scaled time");
        RectTransform& element = Element();
        auto& scale = element.gameObject().AddComponent<UIScaleAnimation>();
        scale.deltaScale = Vector3(1.0f);
        scale.animTime = 1.0f;
        scale.useRealTime = realTime;
        Time::timeScale = 0.0f;
        scale.StartAnimation();
        game->engine().Step(0.5f);
        game->engine().Step(0.25f);
        // In real time 0.5 + 0.25 of the 1 s run has passed, so the scale is 1 + 0.75 = 1.75. The
        // scaled run has not left 1.
        EXPECT_NEAR(element.localScale->x, realTime ? 1.75f : 1.0f, 1e-4f);
        // The time scale is static, so leaving it at zero would freeze scaled runs in later tests
        // as well.
        Time::timeScale = 1.0f;
    }
}

}  // namespace
