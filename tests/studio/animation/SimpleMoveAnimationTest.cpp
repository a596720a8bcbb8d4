/*
 * Checks the static StartMove, which moves a transform that has no animation component itself: a
 * component on another object runs the routine, and the caller keeps its handle. The tests look at
 * how the curve shapes the path and at the rule that the end of the run places the target exactly
 * on its destination, whatever the curve says.
 */
#include "studio/animation/SimpleMoveAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class SimpleMoveAnimationTest : public EngineTest {};

TEST_F(SimpleMoveAnimationTest, TheStaticMoveClampsItsCurveAndLandsOnTheDestination) {
    GameObject& host = GameObject::Create("Host");
    auto& executor = host.AddComponent<SimpleMoveAnimation>();
    GameObject& target = GameObject::Create("Target");
    target.transform().localPosition = Vector3(2.0f, 0.0f, 0.0f);
    RoutineHandle slot;
    int ended = 0;
    // Overshoots to 1.5 halfway: the static move clamps it to the destination.
    const AnimationCurve overshoot({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    SimpleMoveAnimation::StartMove(executor, &target.transform(), slot, Vector3(6.0f, 0.0f, 0.0f), 1.0f, overshoot,
                                   [&] { ++ended; });
    // Halfway the curve gives 1.5, which unclamped would put x at 2 + 4 * 1.5 = 8. Clamped to 1 it
    // stays at 6.
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(target.transform().localPosition->x, 6.0f, 1e-4f);
    game->engine().Step(0.25f);
    // The target already sits on its destination, yet the end action waits until the full second
    // is over.
    EXPECT_EQ(ended, 0);
    game->engine().Step(0.25f);
    EXPECT_EQ(target.transform().localPosition, Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(ended, 1);
}

TEST_F(SimpleMoveAnimationTest, AnEmptyCurveGivenToTheStaticMoveHoldsTheStartUntilTheEnd) {
    GameObject& host = GameObject::Create("Host");
    auto& executor = host.AddComponent<SimpleMoveAnimation>();
    GameObject& target = GameObject::Create("Target");
    RoutineHandle slot;
    SimpleMoveAnimation::StartMove(executor, &target.transform(), slot, Vector3(0.0f, 4.0f, 0.0f), 0.5f,
                                   AnimationCurve());
    // An empty curve is not read as linear here, which would give y = 2 at this point. It holds
    // the start, and only the last step moves the target.
    game->engine().Step(0.25f);
    EXPECT_EQ(target.transform().localPosition, Vector3(0.0f));
    game->engine().Step(0.25f);
    EXPECT_EQ(target.transform().localPosition, Vector3(0.0f, 4.0f, 0.0f));
}

}  // namespace
