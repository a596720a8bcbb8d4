/*
 * Moves objects in world, local and anchored space and checks the path, the landing and what
 * happens at the end. ON takes a point or a target transform and a time, Step advances the move,
 * and the final step sets the exact target, calls the end callback and, if asked, destroys the
 * object. A zero time arrives at once, while a negative one keeps the earlier speed. The callback
 * writes its first argument into a shared list, so the tests can see both how often it ran and
 * what it was given.
 */
#include "framework/tweens/TranslateBehaviour.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

float Curve(float progress, float power) { return std::sin(std::pow(progress, power) * 3.1415927f / 2.0f); }

// Filled by a plain function and therefore global; SetUp empties it for each test.
std::vector<std::string> ends;
void RecordEnd(Var wParam, Var) { ends.push_back(wParam.ToString()); }

class TranslateBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("tweens"); }
    void SetUp() override {
        EngineTest::SetUp();
        ends.clear();
    }
};

TEST_F(TranslateBehaviourTest, PowerZeroMovesAtConstantSpeedAndARestartKeepsSpeedAndPower) {
    GameObject& object = GameObject::Create("Row");
    TranslateBehaviour& move = object.AddComponent<TranslateBehaviour>();
    move.fPow = 0.0f;
    move.ON(Vector3(4.0f, 0.0f, 0.0f), 1.0f);
    // Power 0 gives a straight line: 4 units in one second are 1 unit per quarter step.
    for (const float want : {1.0f, 2.0f, 3.0f}) {
        game->engine().Step(0.25f);
        EXPECT_NEAR(object.transform().position().x, want, 1e-5f);
    }
    // The negative time keeps the speed of 1 per second. The move starts from x = 3, where the
    // object stands now, so a quarter of the way leaves 2.25.
    move.ON(Vector3(0.0f), -1.0f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(object.transform().position().x, 2.25f, 1e-5f) << "one second, linear, from 3 back to 0";
    EXPECT_NEAR(move.GetRestTime(), 0.75f, 1e-5f);
}

TEST_F(TranslateBehaviourTest, EndsExactlyAndCallsItsEndCallbackOnce) {
    GameObject& object = GameObject::Create("Pivot");
    TranslateBehaviour& move = object.AddComponent<TranslateBehaviour>();
    move.SetEndCallback(Callback(&RecordEnd), Var::Box(std::string("first")));
    move.ON(Vector3(0.3f, -1.1f, 7.7f), 0.35f, 2.0f);
    game->engine().Step(0.1f);
    // Progress 0.1 / 0.35 = 0.286 gives a factor of 0.128, so x is about 0.038.
    EXPECT_NEAR(object.transform().position().x, 0.3f * Curve(0.1f / 0.35f, 2.0f), 1e-5f);
    game->RunFrames(30);
    EXPECT_EQ(object.transform().position(), Vector3(0.3f, -1.1f, 7.7f));
    EXPECT_FALSE(move.IsAction());
    // A second complete move adds nothing to the list, because the first one used up the callback.
    move.ON(Vector3(0.0f), 0.1f);
    game->RunFrames(30);
    EXPECT_EQ(ends, std::vector<std::string>{"first"}) << "the record is cleared once called";
}

TEST_F(TranslateBehaviourTest, ATargetTransformIsReachedInWorldSpaceEvenForLocalAndAnchoredMoves) {
    GameObject& parent = GameObject::Create("Parent");
    // Offset, scale and rotation of the parent all differ from the defaults, so mixing up local
    // and world coordinates would miss the target visibly.
    parent.transform().localPosition = {10.0f, 0.0f, 0.0f};
    parent.transform().localScale = Vector3(2.0f);
    parent.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform(), false);
    GameObject& target = GameObject::Create("Target");
    target.transform().localPosition = {3.0f, 4.0f, 5.0f};
    TranslateBehaviour& move = child.AddComponent<TranslateBehaviour>();
    move.isLocal = true;
    move.ON(target.transform(), 0.5f);
    game->RunSeconds(1.0f);
    EXPECT_LT(glm::distance(child.transform().position(), Vector3(3.0f, 4.0f, 5.0f)), 1e-4f);

    GameObject* panel = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Panel"));
    ASSERT_NE(panel, nullptr);
    // Shifts the panel so that the element's anchored position and its world position cannot agree
    // by chance.
    panel->transform().localPosition = {100.0f, 50.0f, 0.0f};
    Transform* element = panel->transform().Find("Element");
    ASSERT_NE(element, nullptr);
    TranslateBehaviour& slide = element->gameObject().AddComponent<TranslateBehaviour>();
    slide.isAnchored = true;
    target.transform().localPosition = {40.0f, 60.0f, 0.0f};
    slide.ON(target.transform(), 0.5f);
    game->RunSeconds(1.0f);
    // Only x and y are compared, since an anchored move works in the plane of the panel.
    EXPECT_LT(glm::distance(Vector2(element->position()), Vector2(40.0f, 60.0f)), 1e-3f);
}

TEST_F(TranslateBehaviourTest, ADestroyingMoveStillCallsBackInItsLastFrame) {
    GameObject& object = GameObject::Create("Leaving");
    TranslateBehaviour& move = object.AddComponent<TranslateBehaviour>();
    move.allowDestroy = true;
    move.SetEndCallback(Callback(&RecordEnd));
    const Ref<GameObject> handle(&object);
    move.ON(Vector3(1.0f), 0.2f);
    game->engine().Step(0.1f);
    EXPECT_TRUE(handle);
    // The second step completes the 0.2 s. The callback has to run in that step, as the object is
    // gone once it is over.
    game->engine().Step(0.1f);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(handle) << "removed at the end of the same frame";
}

TEST_F(TranslateBehaviourTest, AZeroDurationArrivesAtOnceAndEndsOnTheNextStep) {
    GameObject& object = GameObject::Create("Snap");
    TranslateBehaviour& move = object.AddComponent<TranslateBehaviour>();
    move.ON(Vector3(2.0f), 0.5f);
    // Replaces the running move and places the object immediately, but the action stays open until
    // the next step.
    move.ON(Vector3(5.0f), 0.0f);
    // Set after the arrival and still called, because the end is handled in the following step and
    // not inside ON.
    move.SetEndCallback(Callback(&RecordEnd));
    EXPECT_EQ(object.transform().position(), Vector3(5.0f));
    game->RunFrames(1);
    EXPECT_EQ(object.transform().position(), Vector3(5.0f));
    EXPECT_FALSE(move.IsAction());
    EXPECT_EQ(ends.size(), 1u);
    // The zero time left the speed of 1 / 0.5 = 2 untouched. A quarter second therefore covers
    // half the progress, and the move is still under way.
    move.ON(Vector3(0.0f), -1.0f);
    game->engine().Step(0.25f);
    EXPECT_GT(object.transform().position().x, 0.0f) << "the earlier speed (2 per second) is kept";
    EXPECT_TRUE(move.IsAction());
}

TEST_F(TranslateBehaviourTest, AMoveStartedBeforeCreationKeepsRunningAndTheQueueFormChecksItsTypes) {
    TranslateBehaviour& idle = GameObject::Create("Idle").AddComponent<TranslateBehaviour>();
    // The target has the right type but the time is an integer; in the next call the time is right
    // and the target is not. Both must be ignored.
    idle.funcON(Var::Box(Vector3(1.0f)), Var::Box(1));
    idle.funcON(Var::Box(1.0f), Var::Box(0.5f));
    EXPECT_FALSE(idle.IsAction()) << "only a 3D vector and a float time start it";

    GameObject& object = GameObject::Create("Late");
    object.SetActive(false);
    TranslateBehaviour& move = object.AddComponent<TranslateBehaviour>();
    // Called while the object is inactive, so the move is under way before the component is
    // created. Activation must not reset it.
    move.funcON(Var::Box(Vector3(1.0f)), Var::Box(0.5f));
    object.SetActive(true);
    EXPECT_TRUE(move.IsAction());
    game->RunSeconds(0.6f);
    EXPECT_EQ(object.transform().position(), Vector3(1.0f));
}

}  // namespace
