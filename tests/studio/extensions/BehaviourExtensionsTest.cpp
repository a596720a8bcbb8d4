/*
 * Starts routines on a host component and checks when their actions run. The Safe calls that take
 * a slot keep one routine per RoutineHandle: a new start stops the one held there, and a stop
 * leaves the handle invalid. Calls without a slot run independently of each other. Delays and
 * time-outs are tested on scaled or real time by setting Time::timeScale, and the host's object
 * has to stay active for a routine to reach its action.
 */
#include "studio/extensions/BehaviourExtensions.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class BehaviourExtensionsTest : public RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        host = &GameObject::Create("Host").AddComponent<Recorder>();
        // The time scale is static and outlives a test, so it is set here and again in TearDown,
        // where a test that stopped the game would otherwise leave it at 0.
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        RecordingTest::TearDown();
    }
    // Runs whole frames until just past `seconds` of real time from now.
    void RunUntilRealTime(float seconds) {
        // Measured on unscaled time, so the wait also ends while the time scale is 0.
        const float until = Time::unscaledTime + seconds;
        game->RunUntil([&] { return Time::unscaledTime >= until; }, 100000);
    }
    Recorder* host = nullptr;
    std::vector<std::string> steps;
};

// Records one entry per frame and never finishes by itself, so a routine left running shows up in
// the list. The name is taken by value because the coroutine outlives the call that made it;
// `steps` is a reference and has to outlive the routine.
Routine Mark(std::vector<std::string>& steps, std::string name) {
    for (;;) {
        steps.push_back(name);
        co_await WaitForNextFrame{};
    }
}

TEST_F(BehaviourExtensionsTest, ASecondStartOnOneSlotLeavesOnlyTheSecondRoutineRunning) {
    RoutineHandle slot;
    BehaviourExtensions::SafeStartRoutine(*host, slot, Mark(steps, "first"));
    BehaviourExtensions::SafeStartRoutine(*host, slot, Mark(steps, "second"));
    game->RunFrames(2);
    // A start runs the routine up to its first wait within the call, which gives one entry each.
    // The two frames then add only "second", as the first routine was stopped.
    EXPECT_THAT(steps, ElementsAre("first", "second", "second", "second"));

    BehaviourExtensions::SafeStopRoutine(*host, slot);
    EXPECT_FALSE(slot.IsValid());
    game->RunFrames(2);
    EXPECT_EQ(steps.size(), 4u);
    BehaviourExtensions::SafeStopRoutine(*host, slot);   // an empty slot stays empty
    EXPECT_FALSE(slot.IsValid());
}

TEST_F(BehaviourExtensionsTest, ANewerDelayedRequestReplacesThePendingOneAndCountsFromItself) {
    RoutineHandle slot;
    int runs = 0;
    const float start = Time::time;
    float ranAt = -1.0f;
    const auto action = [&] { ++runs; ranAt = Time::time - start; };
    BehaviourExtensions::SafeDelayExecute(*host, slot, 1.0f, action);
    game->RunSeconds(0.5f);
    // Asked again at 0.5 s, so the action is due at 0.5 + 1 = 1.5 s and the first request's due
    // time of 1 s passes without a run.
    BehaviourExtensions::SafeDelayExecute(*host, slot, 1.0f, action);
    game->RunSeconds(0.9f);
    EXPECT_EQ(runs, 0) << "1.4 s after the first request";
    game->RunSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 1.5f, 0.02f);
    // One more second, to catch a replaced request that would run late as a second call.
    game->RunSeconds(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(BehaviourExtensionsTest, DelayedExecutionWithoutSlotRunsEveryRequest) {
    int runs = 0;
    BehaviourExtensions::DelayExecute(*host, 0.2f, [&] { ++runs; });
    BehaviourExtensions::DelayExecute(*host, 0.2f, [&] { ++runs; });
    BehaviourExtensions::DelayExecute(*host, 0.2f, nullptr);   // no action: nothing runs, nothing breaks
    game->RunSeconds(0.1f);
    EXPECT_EQ(runs, 0);
    // 0.25 s in all, past the 0.2 s delay; without a slot the second request does not replace the
    // first, so both run.
    game->RunSeconds(0.15f);
    EXPECT_EQ(runs, 2);
}

TEST_F(BehaviourExtensionsTest, DelayedActivationAtOnceOrOnRealTimeWhileTheGameIsStopped) {
    GameObject& target = GameObject::Create("Target");
    BehaviourExtensions::HandleActive(*host, target, false);
    EXPECT_FALSE(target.activeSelf()) << "a delay of 0 changes it within the call";

    Time::timeScale = 0.0f;
    // The last argument selects real time. The 0.5 s then pass between the checks at 0.45 s and
    // 0.55 s, although the game time stands still.
    BehaviourExtensions::HandleActive(*host, target, true, 0.5f, true);
    GameObject& scaled = GameObject::Create("Scaled");
    BehaviourExtensions::HandleActive(*host, scaled, false, 0.5f, false);
    RunUntilRealTime(0.45f);
    EXPECT_FALSE(target.activeSelf());
    RunUntilRealTime(0.1f);
    EXPECT_TRUE(target.activeSelf());
    EXPECT_TRUE(scaled.activeSelf()) << "scaled seconds stand still at time scale 0";
}

TEST_F(BehaviourExtensionsTest, ConditionalExecutionRunsOnTheFrameAfterATrueAnswer) {
    bool ready = true;
    std::vector<long long> ranIn;
    BehaviourExtensions::SafeExecute(*host, [&] { ranIn.push_back(Time::frameCount); }, [&] { return ready; });
    ASSERT_THAT(ranIn, ElementsAre(Time::frameCount)) << "already true: within the call";

    ready = false;
    BehaviourExtensions::SafeExecute(*host, [&] { ranIn.push_back(Time::frameCount); }, [&] { return ready; });
    game->RunFrames(30);
    EXPECT_EQ(ranIn.size(), 1u) << "no time-out: it keeps waiting";
    ready = true;
    // If N is the current frame, the condition is first found true in frame N + 1 and the action
    // runs in N + 2, one frame after the answer.
    const long long answeredBefore = Time::frameCount + 1;   // asked before the next frame's wait
    game->RunFrames(3);
    ASSERT_EQ(ranIn.size(), 2u);
    EXPECT_EQ(ranIn[1], answeredBefore + 1);
}

TEST_F(BehaviourExtensionsTest, ConditionalExecutionGivesUpAfterItsTimeOutInRealSeconds) {
    struct Case {
        const char* name;
        float timeOut;
        float before, after;   // real seconds at which it must not yet, and must, have given up
    };
    // A negative time-out gives up within the call, so that row skips the waiting and is checked
    // straight away; its `before` of -1 only marks this.
    const Case cases[] = {{"TwoSeconds", 2.0f, 1.9f, 2.1f}, {"Negative", -1.0f, -1.0f, 0.0f}};
    // With game time stopped, only real seconds can bring the time-out about.
    Time::timeScale = 0.0f;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        int ran = 0, timedOut = 0;
        const float start = Time::unscaledTime;
        BehaviourExtensions::SafeExecute(*host, [&] { ++ran; }, [] { return false; }, [&] { ++timedOut; },
                                         row.timeOut);
        if (row.before >= 0.0f) {
            // The time already spent since `start` is taken off, so both checks are measured from
            // the request and not from the previous wait.
            RunUntilRealTime(row.before - (Time::unscaledTime - start));
            EXPECT_EQ(timedOut, 0);
            RunUntilRealTime(row.after - (Time::unscaledTime - start));
        }
        EXPECT_EQ(timedOut, 1);
        EXPECT_EQ(ran, 0);
    }
    // Without a time-out action the routine just ends.
    BehaviourExtensions::SafeExecute(*host, [] {}, [] { return false; }, nullptr, -1.0f);
}

TEST_F(BehaviourExtensionsTest, RoutinesEndWithTheirHostsObject) {
    int runs = 0;
    RoutineHandle slot;
    BehaviourExtensions::SafeDelayExecute(*host, slot, 0.1f, [&] { ++runs; });
    // Deactivating the object ends its routines; the 0.1 s delay would run out well within the 0.3
    // s that follow, yet the action does not run.
    host->gameObject().SetActive(false);
    game->RunSeconds(0.3f);
    EXPECT_EQ(runs, 0);
    host->gameObject().SetActive(true);
    BehaviourExtensions::SafeStopRoutine(*host, slot);   // stopping an ended routine has no effect
    EXPECT_FALSE(slot.IsValid());
}

}  // namespace
