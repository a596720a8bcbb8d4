/*
 * Turns objects with the two rotation components and checks the path, the exact landing and the
 * end callback. Both blend towards a target rotation as Step advances time, but they treat a zero
 * time differently: RotationBehaviour snaps to the target, while QuaternionBehaviour ignores the
 * zero and takes its usual time. A counter shared by the tests records how often a turn reported
 * its end.
 */
#include "framework/tweens/RotationBehaviour.h"

#include "framework/tweens/QuaternionBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

int ends = 0;
void CountEnd(Var, Var) { ++ends; }

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps a dot product rounded slightly above it from making acos return NaN.
float AngleBetween(Quaternion a, Quaternion b) { return glm::degrees(2.0f * std::acos(std::fmin(1.0f, std::fabs(glm::dot(a, b))))); }

class RotationBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ends = 0;
    }
};

TEST_F(RotationBehaviourTest, TurnsOnTheCurveAndLandsExactlyWithOneCallback) {
    GameObject& object = GameObject::Create("Camp");
    RotationBehaviour& turn = object.AddComponent<RotationBehaviour>();
    const Quaternion end = Rotation::Euler({0.0f, 90.0f, 0.0f});
    turn.SetCallback(Callback(&CountEnd));
    turn.ON(end, 1.0f);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    // Half-way in progress is sin(0.25 * pi/2) = 0.383 of the way; nlerp bends it a little.
    const float turned = AngleBetween(Rotation::Identity(), object.transform().localRotation);
    // A steady turn would stand at 0.383 * 90 = 34.4 degrees and nlerp gives about 33.9, so the
    // bounds leave plenty of room.
    EXPECT_GT(turned, 25.0f);
    EXPECT_LT(turned, 40.0f);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_EQ(object.transform().localRotation, end);
    EXPECT_FALSE(turn.IsAction());
    EXPECT_EQ(ends, 1);
}

TEST_F(RotationBehaviourTest, ZeroTimeSnapsWhileTheRunningTurnKeepsItsOwnEnds) {
    GameObject& object = GameObject::Create("Camp");
    RotationBehaviour& turn = object.AddComponent<RotationBehaviour>();
    const Quaternion end = Rotation::Euler({0.0f, 90.0f, 0.0f});
    turn.ON(end, 1.0f);
    game->engine().Step(0.25f);
    // The snap shows at once but leaves the running turn's start, target and progress alone, so
    // the next steps overwrite it and end at 90 degrees about y.
    turn.ON(Rotation::Euler({0.0f, 0.0f, 45.0f}), 0.0f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_TRUE(turn.IsAction());
    game->RunSeconds(1.0f);
    EXPECT_EQ(object.transform().localRotation, end);
}

TEST_F(RotationBehaviourTest, OffKeepsTheCallbackForTheNextRun) {
    GameObject& object = GameObject::Create("Camp");
    RotationBehaviour& turn = object.AddComponent<RotationBehaviour>();
    turn.SetCallback(Callback(&CountEnd));
    turn.funcON(Var::Box(Rotation::Euler({0.0f, 30.0f, 0.0f})), Var::Box(0.5f));
    game->engine().Step(0.1f);
    // Stopping is not ending: the callback is not called, but it stays set and reports the second
    // turn.
    turn.OFF();
    game->RunFrames(60);
    EXPECT_EQ(ends, 0);
    // The empty second argument keeps the speed from the 0.5 s turn. After 0.4 s the turn is still
    // going, and after 0.6 s it has ended.
    turn.funcON(Var::Box(Rotation::Identity()), {});
    game->RunSeconds(0.4f);
    EXPECT_EQ(ends, 0) << "no time given: the earlier speed of 2 per second, half a second";
    game->RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(object.transform().localRotation, Rotation::Identity());
}

TEST_F(RotationBehaviourTest, QuaternionTweenIgnoresAZeroTimeAndLandsExactly) {
    GameObject& object = GameObject::Create("Turn");
    QuaternionBehaviour& turn = object.AddComponent<QuaternionBehaviour>();
    EXPECT_FALSE(turn.enabled());
    const Quaternion end = Rotation::Euler({20.0f, 0.0f, 0.0f});
    // The zero is neither a snap nor a duration: the turn takes the default second, which is four
    // quarter steps.
    turn.ON(end, 0.0f);
    EXPECT_EQ(object.transform().localRotation, Rotation::Identity()) << "no snap";
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NE(object.transform().localRotation, end);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_EQ(object.transform().localRotation, end);
    EXPECT_FALSE(turn.enabled());
}

}  // namespace
