/*
 * Checks a wrapper that finds an Animator below its object and passes names, flags and speeds on
 * to it. Messages reach it through func methods as two Vars, and an empty name or a value of the
 * wrong type is dropped before the animator sees it. While it has no animator its calls do
 * nothing, and it looks again each time it is asked. The tests run frames before they read a state
 * reached by a flag or trigger, but read one set by Play at once.
 */
#include "framework/components/AnimatorBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Human: plays "Run" first on the animator of its inactive child; Plain: an active
// child's animator and no start state; Empty: no animator at all. The controller
// is Animators/Soldier (Idle, Run, Hit, ...; bool "Run", trigger "Hit").
class AnimatorBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("animation"); }
    // The frames after the load let each wrapper wake and play its start state before a test reads
    // it.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Wrapper");
        game->RunFrames(2);
    }
    // The name must be that of an object in the Wrapper scene that carries the component, since
    // the result is a reference.
    static AnimatorBehaviour& On(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<AnimatorBehaviour>();
    }
    static std::string State(AnimatorBehaviour& wrapper) {
        return wrapper.Animator()->GetCurrentAnimatorStateInfo().name;
    }
};

TEST_F(AnimatorBehaviourTest, PlaysItsStartStateOnTheAnimatorBelowItInactiveOnesIncluded) {
    AnimatorBehaviour& human = On("Human");
    ASSERT_NE(human.Animator(), nullptr);
    EXPECT_FALSE(human.Animator()->gameObject().activeInHierarchy());
    EXPECT_EQ(State(human), "Run");
    EXPECT_EQ(State(On("Plain")), "Idle") << "no start state: the default state";
}

TEST_F(AnimatorBehaviourTest, FuncBoolReadsTheNameAndTheOptionalFlag) {
    // Where the message must act, before is the opposite of want. Where it must be ignored, before
    // equals want and lParam asks for the opposite, so a message wrongly obeyed would show.
    struct Row {
        const char* name;
        bool before;
        Var wParam;
        Var lParam;
        bool want;
    };
    const Row rows[] = {
        {"NameAloneSetsTrue", false, Var::Box("Run"), Var(), true},
        {"FalseInLParamSetsFalse", true, Var::Box("Run"), Var::Box(false), false},
        {"TrueInLParamSetsTrue", false, Var::Box("Run"), Var::Box(true), true},
        {"NonFlagLParamMeansTrue", false, Var::Box("Run"), Var::Box(0), true},
        {"NumberInWParamDoesNothing", false, Var::Box(3), Var::Box(true), false},
        {"EmptyNameDoesNothing", false, Var::Box(""), Var::Box(true), false},
        {"NothingInWParamDoesNothing", true, Var(), Var::Box(false), true},
    };
    AnimatorBehaviour& plain = On("Plain");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One animator serves all rows, so the flag is set afresh for each.
        plain.Bool("Run", row.before);
        plain.funcBool(row.wParam, row.lParam);
        EXPECT_EQ(plain.IsBool("Run"), row.want);
        EXPECT_EQ(plain.GetBool("Run"), row.want);
    }
}

TEST_F(AnimatorBehaviourTest, EmptyNamesAndWrongMessagesChangeNothing) {
    AnimatorBehaviour& plain = On("Plain");
    // Emptied after start-up, so that any line found below comes from the calls under test.
    game->log.Clear();
    plain.Play("");
    plain.Trigger("");
    plain.funcTrigger(Var(), Var());
    plain.funcPlay(Var::Box(5), Var());
    plain.Bool("", true);
    plain.Float("", 2.0f);
    EXPECT_FALSE(plain.IsBool(""));
    // Gives a trigger or flag that had slipped through time to change the state.
    game->RunFrames(5);
    EXPECT_EQ(State(plain), "Idle");
    EXPECT_TRUE(game->log.Lines().empty()) << "ignored before reaching the animator";

    // The same methods with proper names do act, which shows that the calls above were refused for
    // their arguments.
    plain.funcTrigger(Var::Box("Hit"), Var());
    game->RunFrames(1);
    EXPECT_EQ(State(plain), "Hit");
    plain.funcPlay(Var::Box("Run"), Var());
    EXPECT_EQ(State(plain), "Run");
}

TEST_F(AnimatorBehaviourTest, ReassigningTheSameControllerKeepsTheStateButSetStartsAfresh) {
    AnimatorBehaviour& plain = On("Plain");
    AnimatorController* soldier = plain.GetRuntimeAnimatorController();
    ASSERT_NE(soldier, nullptr);
    plain.Bool("Run", true);
    // Lets the flag carry the state over to "Run" and the clip move on, so that a restart would be
    // visible in normalizedTime.
    game->RunFrames(20);
    ASSERT_EQ(State(plain), "Run");
    const float before = plain.Animator()->GetCurrentAnimatorStateInfo().normalizedTime;

    // Assigning the controller already in use must be skipped, because a real assignment starts
    // the animator afresh and loses state, time and flags.
    plain.SetRuntimeAnimatorController(soldier);
    EXPECT_EQ(State(plain), "Run");
    EXPECT_FLOAT_EQ(plain.Animator()->GetCurrentAnimatorStateInfo().normalizedTime, before);
    EXPECT_TRUE(plain.IsBool("Run"));

    // Set does not make that comparison: even the same controller goes back to "Idle" with its
    // flags cleared.
    plain.Set(soldier);
    EXPECT_EQ(State(plain), "Idle");
    EXPECT_FALSE(plain.IsBool("Run"));

    auto* walker = Resources::Load<AnimatorController>("Animators/Walker");
    // A different controller does get through, so the skip depends on equality alone.
    plain.SetRuntimeAnimatorController(walker);
    EXPECT_EQ(plain.GetRuntimeAnimatorController(), walker);
    EXPECT_EQ(State(plain), "Walk");
}

TEST_F(AnimatorBehaviourTest, SpeedAndSwitchingReachTheAnimator) {
    AnimatorBehaviour& plain = On("Plain");
    Animator& animator = *plain.Animator();
    plain.funcSetSpeed(Var::Box(0.5f), Var());
    EXPECT_FLOAT_EQ(animator.speed, 0.5f);
    plain.funcSetSpeed(Var::Box(2), Var());
    EXPECT_FLOAT_EQ(animator.speed, 0.5f) << "an int is not a float";

    // At speed zero the state's time must stand still, however many frames run.
    plain.SetSpeed(0.0f);
    const float held = animator.GetCurrentAnimatorStateInfo().normalizedTime;
    game->RunFrames(10);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, held);

    plain.OFF();
    EXPECT_FALSE(animator.enabled());
    plain.ON();
    EXPECT_TRUE(animator.enabled());
}

TEST_F(AnimatorBehaviourTest, LooksForAMissingAnimatorAgainAndKeepsAReplacement) {
    AnimatorBehaviour& empty = On("Empty");
    EXPECT_EQ(empty.Animator(), nullptr);
    // With no animator to pass them to, these calls must simply return; IsBool then answers false
    // and the controller is null.
    empty.Play("Run");
    empty.Bool("Run");
    empty.Trigger("Hit");
    empty.SetSpeed(2.0f);
    empty.ON();
    EXPECT_FALSE(empty.IsBool("Run"));
    EXPECT_EQ(empty.GetRuntimeAnimatorController(), nullptr);

    GameObject& late = GameObject::Create("Late");
    late.transform().SetParent(&empty.transform(), false);
    Animator& found = late.AddComponent<Animator>();
    EXPECT_EQ(empty.Animator(), &found);

    // Setting null does not leave the wrapper without an animator: the next request still gives
    // the one on its child.
    empty.SetAnimator(nullptr);
    EXPECT_EQ(empty.Animator(), &found);
    Animator& other = GameObject::Create("Other").AddComponent<Animator>();
    // This animator is not below the wrapper's object, so no search could return it; it has to
    // come from SetAnimator.
    empty.SetAnimator(&other);
    EXPECT_EQ(empty.Animator(), &other);
}

}  // namespace
