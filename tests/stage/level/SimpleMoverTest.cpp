// The looping mover: a fixed step along its own forward axis every frame, a scale
// along its curve, and a jump back to the start when the loop is over.

#include "stage/level/SimpleMover.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <glm/geometric.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class SimpleMoverTest : public EngineTest {};

TEST_F(SimpleMoverTest, WithoutARandomExtraItLoopsEveryMoveTimeStepsAlongItsOwnAxesAndScalesOnItsCurve) {
    GameObject& car = GameObject::Create("Car");
    car.transform().localPosition = Vector3(5.0f, 0.0f, 2.0f);
    car.transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));   // its forward is world +x
    SimpleMover& mover = car.AddComponent<SimpleMover>();
    mover.MoveTime = 0.5f;
    mover.speed = 0.1f;
    mover.curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    game->RunFrames(1);   // the first frame begins it and takes one step
    const float step = Time::deltaTime;
    ASSERT_GT(step, 0.0f);
    game->RunFrames(14);
    EXPECT_LT(glm::distance(car.transform().position(), Vector3(6.5f, 0.0f, 2.0f)), 1e-3f)
        << "a distance per frame along its own forward axis";
    EXPECT_NEAR(car.transform().localScale.get().x, 1.0f + 2.0f * mover.curTime / 0.5f, 1e-3f);

    // The frame whose time passes the loop's length puts it back at the start.
    int frames = 15;
    float last = mover.curTime;
    while (frames < 200) {
        game->RunFrames(1);
        ++frames;
        if (mover.curTime < last) break;
        last = mover.curTime;
    }
    EXPECT_GE(static_cast<float>(frames) * step, 0.5f - 1e-4f);
    EXPECT_LE(static_cast<float>(frames - 1) * step, 0.5f + 1e-4f) << "not a frame later";
    EXPECT_LT(glm::distance(car.transform().position(), Vector3(5.0f, 0.0f, 2.0f)), 1e-4f) << "back at the start";
    EXPECT_FLOAT_EQ(mover.curTime, 0.0f);
}

TEST_F(SimpleMoverTest, ALoopOfNoLengthHoldsTheCurvesStartAndStaysFinite) {
    GameObject& car = GameObject::Create("Car");
    SimpleMover& mover = car.AddComponent<SimpleMover>();
    mover.MoveTime = 0.0f;
    mover.curve = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f);
    game->RunFrames(5);
    const Vector3 scale = car.transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
    EXPECT_TRUE(std::isfinite(car.transform().position().z));
}

}  // namespace
