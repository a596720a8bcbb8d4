/*
 * Checks the rules that the move, scale and rotate animations share: where a run starts, how it
 * treats a delay, when its end action fires, which clock it follows and what activation does. Each
 * test sets the public fields first and then calls StartAnimation, since a run depends on them.
 * Many steps are 0.25 s or 0.125 s, which binary floats hold exactly, so a run ends on the
 * expected step and its final value can be compared exactly.
 */
#include "studio/animation/SimpleAnimation.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "studio/animation/SimpleMoveAnimation.h"
#include "studio/animation/SimpleRotateAnimation.h"
#include "studio/animation/SimpleScaleAnimation.h"

#include <gtest/gtest.h>

namespace {

class SimpleAnimationTest : public EngineTest {};

TEST_F(SimpleAnimationTest, AMoveRunStartsWhereTheObjectStands) {
    struct Row {
        const char* name;
        bool moveToInitPos, reverse;
        Vector3 first, end;   // where the run puts the object at once, and where it ends
    };
    // The object stands at (1, 2, 3); DeltaPos is (4, 0, -2).
    const Row rows[] = {{"Forward", false, false, {1, 2, 3}, {5, 2, 1}},
                        {"Reverse", false, true, {5, 2, 1}, {1, 2, 3}},
                        {"ToInitPos", true, false, {-3, 2, 5}, {1, 2, 3}},
                        {"ToInitPosReverse", true, true, {1, 2, 3}, {-3, 2, 5}}};
    // MoveToInitPos makes the standing position the end and not the start: (1, 2, 3) minus the
    // delta (4, 0, -2) gives the start (-3, 2, 5). Reverse swaps the two ends in either mode.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& object = GameObject::Create("Mover");
        object.transform().localPosition = Vector3(1.0f, 2.0f, 3.0f);
        auto& move = object.AddComponent<SimpleMoveAnimation>();
        move.DeltaPos = Vector3(4.0f, 0.0f, -2.0f);
        move.AnimTime = 1.0f;
        move.MoveToInitPos = row.moveToInitPos;
        move.StartAnimation(row.reverse);
        // The start pose is applied inside StartAnimation, before any step, so the object never
        // shows a frame at the wrong place.
        EXPECT_EQ(object.transform().localPosition, row.first);
        game->engine().Step(0.25f);
        game->engine().Step(0.25f);
        // Two steps make 0.5 s of a 1 s run, and without a curve the path is linear, so the object
        // is at the mean of both ends. For the forward row that is x = (1 + 5) / 2 = 3 and z = (3
        // + 1) / 2 = 2.
        const Vector3 middle = (row.first + row.end) * 0.5f;
        EXPECT_NEAR(object.transform().localPosition->x, middle.x, 1e-4f);
        EXPECT_NEAR(object.transform().localPosition->z, middle.z, 1e-4f);
        game->engine().Step(0.25f);
        game->engine().Step(0.25f);
        EXPECT_EQ(object.transform().localPosition, row.end);
        EXPECT_FALSE(move.Animating);
    }
}

TEST_F(SimpleAnimationTest, ScaleRunsInARowAccumulate) {
    GameObject& object = GameObject::Create("Grower");
    auto& scale = object.AddComponent<SimpleScaleAnimation>();
    scale.DeltaScale = Vector3(0.5f);
    scale.AnimTime = 0.25f;
    int ended = 0;
    // Each run takes the current scale as its start, so two runs of 0.5 lead from 1 to 1.5 and on
    // to 2. The 0.5 s wait outlasts the 0.25 s run, and the end action fires once per run.
    for (const float want : {1.5f, 2.0f}) {
        scale.StartAnimation(false, [&] { ++ended; });
        game->RunSeconds(0.5f);
        EXPECT_EQ(object.transform().localScale, Vector3(want));
    }
    EXPECT_EQ(ended, 2);
    scale.StartAnimation(true);
    // The reverse run goes from 2 + 0.5 = 2.5 back to 2. Half of its 0.25 s has passed here, which
    // gives 2.25.
    game->engine().Step(0.125f);
    EXPECT_NEAR(object.transform().localScale->x, 2.25f, 1e-4f) << "a reverse run starts a delta beyond";
    game->RunSeconds(0.5f);
    EXPECT_EQ(object.transform().localScale, Vector3(2.0f)) << "and comes back to where it stood";
}

TEST_F(SimpleAnimationTest, HideUntilDelayHidesMoveAndScaleForwardsOnlyAndRotationsAlways) {
    struct Row {
        const char* name;
        int kind;   // 0 move, 1 scale, 2 spin, 3 turn
        bool reverse;
        bool hides;
    };
    const Row rows[] = {{"MoveForward", 0, false, true}, {"MoveReverse", 0, true, false},
                        {"ScaleForward", 1, false, true}, {"ScaleReverse", 1, true, false},
                        {"SpinReverse", 2, true, true},   {"Turn", 3, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& object = GameObject::Create("Hider");
        // A scale other than 1 shows that the object's own scale comes back after hiding, and not
        // just a default of one.
        object.transform().localScale = Vector3(2.0f);
        SimpleAnimation* animation = nullptr;
        SimpleRotateAnimation* rotate = nullptr;
        if (row.kind == 0) {
            animation = &object.AddComponent<SimpleMoveAnimation>();
        } else if (row.kind == 1) {
            auto& scale = object.AddComponent<SimpleScaleAnimation>();
            scale.DeltaScale = Vector3(1.0f);
            animation = &scale;
        } else {
            rotate = &object.AddComponent<SimpleRotateAnimation>();
            animation = rotate;
        }
        animation->HideUntilDelay = true;
        animation->DelayTime = 0.5f;
        animation->AnimTime = 1.0f;
        // Turning to given angles is an overload reached through the rotate type, so that row
        // cannot start through the base pointer and its reverse flag plays no part.
        if (row.kind == 3) rotate->StartAnimation(Vector3(0.0f, 90.0f, 0.0f));
        else animation->StartAnimation(row.reverse);
        game->engine().Step(0.25f);
        EXPECT_EQ(object.transform().localScale, row.hides ? Vector3(0.0f) : Vector3(2.0f)) << "during the delay";
        // This step completes the 0.5 s delay, so the object must be visible again on this very
        // step.
        game->engine().Step(0.25f);
        // A reverse scale run starts a delta beyond the object's scale, 2 + 1 = 3, as soon as the
        // delay is over. The other rows return to 2.
        const Vector3 after = row.kind == 1 && row.reverse ? Vector3(3.0f) : Vector3(2.0f);
        EXPECT_EQ(object.transform().localScale, after) << "after the delay";
    }
}

TEST_F(SimpleAnimationTest, ScaledTimeWaitsAtTimeScaleZeroAndRealTimeDoesNot) {
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "scaled time");
        GameObject& object = GameObject::Create("Mover");
        auto& move = object.AddComponent<SimpleMoveAnimation>();
        move.DeltaPos = Vector3(1.0f, 0.0f, 0.0f);
        move.AnimTime = 1.0f;
        move.UseRealTime = realTime;
        // The time scale is static and outlives the loop pass, so it is set back to 1 at the end
        // of each one. At zero the scaled run stays at x = 0, while the real-time run covers 0.25
        // + 0.25 = 0.5 of its way.
        Time::timeScale = 0.0f;
        move.StartAnimation();
        game->engine().Step(0.25f);
        game->engine().Step(0.25f);
        EXPECT_NEAR(object.transform().localPosition->x, realTime ? 0.5f : 0.0f, 1e-5f);
        Time::timeScale = 1.0f;
    }
}

TEST_F(SimpleAnimationTest, AnInactiveObjectStartsNothingAndActivationStartsWhenAsked) {
    GameObject& object = GameObject::Create("Mover");
    auto& move = object.AddComponent<SimpleMoveAnimation>();
    move.DeltaPos = Vector3(1.0f, 0.0f, 0.0f);
    move.AnimTime = 0.5f;
    object.SetActive(false);
    // A start on an inactive object is ignored and not kept for later. It is the AnimateOnEnable
    // flag, set afterwards, that makes the activation below begin a run.
    move.StartAnimation();
    EXPECT_FALSE(move.Animating);
    move.AnimateOnEnable = true;
    object.SetActive(true);
    EXPECT_TRUE(move.Animating);
    game->RunSeconds(1.0f);
    EXPECT_EQ(object.transform().localPosition, Vector3(1.0f, 0.0f, 0.0f));
}

}  // namespace
