/*
 * Drives animators in a loaded scene and checks which state they end in, how normalised time runs
 * and what bad content does. The fixture loads the scene and runs one frame, so a test starts with
 * animators already in their default states. Single transitions sit in a table whose rows prepare
 * the soldier, let some seconds pass and name the expected state. The longer tests cover triggers,
 * controller swaps and logging, where the order of calls and frames matters.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/UiOperations.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Counts the "Footstep" events of the state it sits beside.
class StepRecorder : public Behaviour {
public:
    // Static, so a test can read the count without finding the component. It outlives the scene,
    // which is why SetUp has to reset it.
    static inline int steps = 0;
    void Footstep() { ++steps; }
};

REGISTER_COMPONENT(StepRecorder, Behaviour);
REGISTER_UI_OPERATION(StepRecorder, Footstep);

// Soldier (Animators/Soldier: Idle 2 s loop, Run 1 s loop with a footstep at
// half its length, Fidget, Hit 0.5 s, Reload), and animators without a usable controller.
class AnimatorTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("animation"); }
    void SetUp() override {
        EngineTest::SetUp();
        StepRecorder::steps = 0;
        SceneManager::LoadScene("Soldiers");
        game->RunFrames(1);
    }
    static Animator& On(const std::string& objectName) {
        GameObject* object = GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        return *object->GetComponent<Animator>();
    }
    // Gives an empty string for an animator without a controller; the swap and bad-content tests
    // rely on that.
    static std::string State(Animator& animator) { return animator.GetCurrentAnimatorStateInfo().name; }
};

// One row of the table: setup runs first, then the given seconds pass, then the state must be
// want. PrintTo lets a failing row show its name instead of its raw bytes.
struct TransitionCase {
    const char* name;
    std::function<void(Animator&)> setup;
    float seconds;
    const char* want;
    friend void PrintTo(const TransitionCase& row, std::ostream* out) { *out << row.name; }
};

const TransitionCase transitionCases[] = {
    {"NothingSetStaysInTheDefaultState", [](Animator&) {}, 1.0f, "Idle"},
    {"BoolLeavesIdleForRun", [](Animator& a) { a.SetBool("Run", true); }, 0.1f, "Run"},
    {"ClearedBoolReturnsToIdle",
     [](Animator& a) {
         // Starts in Run directly, so the row tests the way back to Idle and not the way in.
         a.Play("Run");
         a.SetBool("Run", false);
     },
     0.1f, "Idle"},
    {"FloatBelowThresholdLeavesRun",
     [](Animator& a) {
         // Run stays true here, so the low Speed alone has to cause the exit.
         a.SetBool("Run", true);
         a.Play("Run");
         a.SetFloat("Speed", 0.05f);
     },
     0.1f, "Idle"},
    {"IntBelowThresholdStartsReload", [](Animator& a) { a.SetInteger("Ammo", 0); }, 0.1f, "Reload"},
    {"TriggerLeavesAnyState",
     [](Animator& a) {
         // Puts the soldier in Run first, with nothing else pulling it out, to show that the
         // trigger does not depend on being in Idle.
         a.SetBool("Run", true);
         a.Play("Run");
         a.SetTrigger("Hit");
     },
     0.1f, "Hit"},
    {"ResetTriggerCancelsIt",
     [](Animator& a) {
         a.SetTrigger("Hit");
         a.ResetTrigger("Hit");
     },
     0.1f, "Idle"},
    {"ExitTimeHoldsUntilReached", [](Animator& a) { a.Play("Hit"); }, 0.4f, "Hit"},
    {"ExitTimeLeavesWhenReached", [](Animator& a) { a.Play("Hit"); }, 0.55f, "Idle"},
    // Idle loops every 2 s; its exit to Fidget opens at half of each loop.
    {"LoopExitTimeWaitsForTheNextLoop",
     [](Animator& a) {
         // Starts 0.6 into a 2 s loop, just past the exit point at 0.5. The next one is at 1.5
         // loops, 0.9 loops or 1.8 s away, so the soldier is still in Idle after 1.7 s and in
         // Fidget after 1.9 s, as the next row checks.
         a.Play("Idle", 0.6f);
         a.SetBool("Bored", true);
     },
     1.7f, "Idle"},
    {"LoopExitTimeOpensInTheNextLoop",
     [](Animator& a) {
         a.Play("Idle", 0.6f);
         a.SetBool("Bored", true);
     },
     1.9f, "Fidget"},
};

// Joins the scene fixture to the table, so a row runs on its own freshly loaded scene and cannot
// inherit parameters from the row before.
class AnimatorTransition : public AnimatorTest, public testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransition, EndsInTheExpectedState) {
    Animator& soldier = On("Soldier");
    GetParam().setup(soldier);
    game->RunSeconds(GetParam().seconds);
    EXPECT_EQ(State(soldier), GetParam().want);
}

// The row's name becomes part of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, so keep spaces and dashes out of new rows.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorTransition, testing::ValuesIn(transitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, NormalisedTimeGrowsWithSpeedAndHoldsWhileDisabled) {
    Animator& soldier = On("Soldier");
    soldier.SetBool("Run", true);
    soldier.Play("Run");
    // 33 frames of 1/60 s are 0.55 s, which is 0.55 of Run's 1 s length. Play has just started the
    // state over, so the frame run by SetUp does not count.
    game->RunFrames(33);
    AnimatorStateInfo info = soldier.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 0.55f, 1e-4f);

    game->RunFrames(60);
    EXPECT_NEAR(soldier.GetCurrentAnimatorStateInfo().normalizedTime, 1.55f, 1e-4f) << "counts its loops";

    // At double speed 30 frames cover 30 / 60 * 2 = 1 loop, which takes the time from 1.55 to
    // 2.55.
    soldier.speed = 2.0f;
    game->RunFrames(30);
    EXPECT_NEAR(soldier.GetCurrentAnimatorStateInfo().normalizedTime, 2.55f, 1e-4f);

    soldier.SetEnabled(false);
    game->RunFrames(30);
    EXPECT_NEAR(soldier.GetCurrentAnimatorStateInfo().normalizedTime, 2.55f, 1e-4f) << "a disabled animator holds";
    EXPECT_TRUE(soldier.GetBool("Run")) << "and keeps its parameters";
    // A footstep at 0.5, 1.5 and 2.5 of the run's loops.
    EXPECT_EQ(StepRecorder::steps, 3);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByOneTransition) {
    Animator& soldier = On("Soldier");
    soldier.SetTrigger("Hit");
    soldier.SetTrigger("Hit");
    // GetBool also reads a trigger that is still waiting, which lets the test see it set here and
    // gone after the transition.
    EXPECT_TRUE(soldier.GetBool("Hit"));
    game->RunFrames(1);
    EXPECT_EQ(State(soldier), "Hit");
    EXPECT_FALSE(soldier.GetBool("Hit")) << "taken by the transition";

    int hits = 0;
    std::string last = "Hit";
    // 120 frames are 2 s, four times the length of Hit, so a trigger left over from the second
    // call would have time to start it again.
    for (int frame = 0; frame < 120; ++frame) {
        game->RunFrames(1);
        const std::string now = State(soldier);
        // Counts entries into Hit from another state. Since last starts as Hit, the visit already
        // under way is not counted.
        if (now == "Hit" && last != "Hit") ++hits;
        last = now;
    }
    EXPECT_EQ(hits, 0) << "setting it twice still hits once";
    EXPECT_EQ(State(soldier), "Idle");
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAfresh) {
    Animator& soldier = On("Soldier");
    AnimatorController* soldierController = soldier.runtimeAnimatorController();
    auto* walker = Resources::Load<AnimatorController>("Animators/Walker");
    ASSERT_NE(walker, nullptr);
    soldier.SetBool("Run", true);
    game->RunFrames(10);
    ASSERT_EQ(State(soldier), "Run");

    soldier.SetRuntimeAnimatorController(walker);
    // Read before a frame runs: the swap itself enters the new default state at time 0, without
    // waiting for an update.
    EXPECT_EQ(State(soldier), "Walk");
    EXPECT_FLOAT_EQ(soldier.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    EXPECT_FALSE(soldier.GetBool("Run")) << "parameters start at the new controller's defaults";
    game->RunFrames(10);
    EXPECT_EQ(State(soldier), "Walk");

    soldier.SetRuntimeAnimatorController(soldierController);
    EXPECT_EQ(State(soldier), "Idle");
    // The test never set Ammo, so the 5 shows that the defaults come in with the controller on a
    // swap back too.
    EXPECT_EQ(soldier.GetInteger("Ammo"), 5);

    soldier.SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(State(soldier), "");
    // Without a controller there is no state to enter, so Play must leave the name empty and the
    // next frame must cope with that.
    soldier.Play("Idle");
    game->RunFrames(1);
    EXPECT_EQ(State(soldier), "");
}

TEST_F(AnimatorTest, BadControllersAndNamesLogOnceAndChangeNothing) {
    // A missing controller: the scene still loaded, with one line naming the path.
    EXPECT_TRUE(game->log.Contains("Animators/Nope"));
    Animator& lost = On("Lost");
    EXPECT_EQ(lost.runtimeAnimatorController(), nullptr);
    // The missing controller was reported while SetUp loaded the scene. Clearing here means the
    // count below covers just the calls that follow.
    game->log.Clear();
    lost.Play("Idle");
    lost.SetBool("Run", true);
    game->RunFrames(2);
    // Play and SetBool both meet the missing controller and two frames run as well, yet the
    // animator reports it once.
    EXPECT_EQ(game->log.Count("has no controller"), 1);
    EXPECT_EQ(State(lost), "");
    EXPECT_FALSE(lost.GetBool("Run"));

    // Unknown names and a parameter used as another type: one line each, however often.
    Animator& soldier = On("Soldier");
    game->log.Clear();
    for (int i = 0; i < 3; ++i) {
        soldier.Play("Dance");
        soldier.SetBool("Jump", true);
        // Run is a bool parameter, so the float must be refused and not converted: GetBool still
        // gives false at the end.
        soldier.SetFloat("Run", 1.0f);
    }
    EXPECT_EQ(game->log.Count("[Dance]"), 1);
    EXPECT_EQ(game->log.Count("[Jump]"), 1);
    EXPECT_EQ(game->log.Count("[Run] is of another type"), 1);
    EXPECT_EQ(State(soldier), "Idle");
    EXPECT_FALSE(soldier.GetBool("Run"));
}

TEST_F(AnimatorTest, ATransitionToAnUnknownStateIsSkippedAndTheRestWork) {
    // Written while SetUp loaded the scene, so the log must not be cleared before this check.
    EXPECT_EQ(game->log.Count("[Idle -> Nowhere]"), 1);
    Animator& broken = On("Broken");
    ASSERT_NE(broken.runtimeAnimatorController(), nullptr);
    // Dropping the bad transition leaves the controller loaded, and Go still leads to Walk within
    // one frame.
    broken.SetBool("Go", true);
    game->RunFrames(1);
    EXPECT_EQ(State(broken), "Walk");
    EXPECT_FLOAT_EQ(broken.GetCurrentAnimatorStateInfo().length, 1.0f) << "a state without a length lasts 1 s";
}

TEST_F(AnimatorTest, AControllerWithoutStatesLoadsNothing) {
    game->log.Clear();
    // The result is null and not a controller with an empty state list, so code that loads one has
    // to check for null.
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Empty"), nullptr);
    EXPECT_TRUE(game->log.Contains("no states"));
}

}  // namespace
