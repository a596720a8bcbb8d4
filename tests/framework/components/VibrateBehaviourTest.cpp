/*
 * Shakes an object frame by frame and checks that it stays within a shrinking bound and ends
 * exactly at rest. ON starts a shake, each frame moves the object and weakens the shake, and the
 * end, by decay or by OFF, restores the rest position and uses up the callback. The position and
 * the callback are set before a shake starts.
 */
#include "framework/components/VibrateBehaviour.h"

#include "platform/loop/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

int endCalls = 0;
void CountEnd(Var, Var) { ++endCalls; }

class VibrateBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        endCalls = 0;
        Application::targetFrameRate = 60;
        GameObject& object = GameObject::Create("Shaken");
        object.transform().localPosition = rest;
        shake = &object.AddComponent<VibrateBehaviour>();
        shake->CallBack(Callback(&CountEnd));
    }

    // The largest displacement on a single axis, because the bound applies to each axis and not to
    // the length of the offset.
    [[nodiscard]] float Offset() const {
        const Vector3 offset = glm::abs(shake->transform().localPosition - rest);
        return std::max({offset.x, offset.y, offset.z});
    }

    const Vector3 rest{1.0f, 2.0f, 3.0f};
    VibrateBehaviour* shake = nullptr;
};

TEST_F(VibrateBehaviourTest, IdleUntilStartedAndAZeroShakeIsIgnored) {
    EXPECT_FALSE(shake->IsAction()) << "creation leaves it switched off";
    shake->ON(0.0f);
    shake->ON(-1.0f);
    EXPECT_FALSE(shake->IsAction());
    game->RunFrames(3);
    EXPECT_EQ(shake->transform().localPosition, rest);
    EXPECT_EQ(endCalls, 0);
}

TEST_F(VibrateBehaviourTest, StoppedAtOnceItStandsAtRestAndCallsBackOnce) {
    shake->ON(0.25f);
    EXPECT_TRUE(shake->IsAction());
    shake->OFF();
    EXPECT_FALSE(shake->IsAction());
    EXPECT_EQ(shake->transform().localPosition, rest);
    EXPECT_EQ(endCalls, 1);
    shake->OFF();
    EXPECT_EQ(endCalls, 1) << "the callback is used up";
}

TEST_F(VibrateBehaviourTest, AQuarterMetreShakeDecaysOverThirtyFiveFrames) {
    shake->ON(0.25f);
    float bound = 0.25f;
    float largest = 0.0f;
    for (int frame = 1; frame <= 34; ++frame) {
        game->RunFrames(1);
        ASSERT_TRUE(shake->IsAction()) << "still shaking at frame " << frame;
        EXPECT_LE(Offset(), bound + 1e-6f) << "frame " << frame;
        largest = std::max(largest, Offset());
        // Each frame keeps 0.853 of the strength: the bound is 0.25, then 0.213, then 0.182, and
        // about 0.0013 at frame 34.
        bound *= 1.0f - 0.15f * 0.98f;
    }
    EXPECT_GT(largest, 0.0f) << "it moved";
    game->RunFrames(1);
    EXPECT_FALSE(shake->IsAction()) << "ended at frame 35";
    EXPECT_EQ(shake->transform().localPosition, rest);
    EXPECT_EQ(endCalls, 1);
}

TEST_F(VibrateBehaviourTest, ANewShakeWhileShakingKeepsTheFirstRestPosition) {
    shake->ON(0.25f);
    game->RunFrames(3);
    ASSERT_NE(shake->transform().localPosition, rest);
    // Started from a displaced position: taking that as rest would leave the object off its place
    // for good.
    shake->ON(0.5f);
    game->RunFrames(1);
    EXPECT_LE(Offset(), 0.5f);
    ASSERT_TRUE(game->RunUntil([&] { return !shake->IsAction(); }, 120));
    EXPECT_EQ(shake->transform().localPosition, rest) << "back where it stood before the first shake";
}

}  // namespace
