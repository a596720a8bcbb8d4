/*
 * Tests coroutines that a behaviour hosts: StartRoutine runs a body at once up to its first wait,
 * and the engine resumes it in the frame where that wait is met. The tests stamp the frame of
 * resumption for each kind of wait, chain routines and scene loads, and check what ends a routine
 * early. Time and the Recorder journal are static, so the fixture clears the journal around each
 * test and needs a live engine before it creates the host.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("lifecycle"); }
    void SetUp() override {
        Recorder::Clear();
        EngineTest::SetUp();
        host = &GameObject::Create("Host").AddComponent<Recorder>();
    }
    void TearDown() override {
        // The engine goes first, since destroying its objects makes Recorder components write to
        // the journal; clearing it earlier would leave those lines for the next test.
        EngineTest::TearDown();
        Recorder::Clear();
    }
    // Not owned: it points into the current engine's scene and dangles once that engine or the
    // host object is destroyed.
    Recorder* host = nullptr;
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    // The captures live in the lambda object and not in the coroutine, so the lambda is kept in a
    // named local that outlives every resumption. The same holds for the other bodies here.
    auto body = [this]() -> Routine {
        steps.push_back("first");
        co_await WaitForNextFrame{};
        steps.push_back("second");
    };
    host->StartRoutine(body());
    EXPECT_THAT(steps, ElementsAre("first"));
    game->RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, EachWaitKindResumesWhenItsConditionIsMet) {
    struct Case {
        const char* name;
        std::function<Routine(std::vector<long long>&)> make;
        // 0 marks the wait that ends within the frame in progress; it is checked apart below and
        // resumes with a frame count of 1.
        long long wantFrame;   // the frame in which the routine goes on
    };
    bool flag = false;
    const auto stamp = [](std::vector<long long>& at) { at.push_back(Time::frameCount); };
    const Case cases[] = {
        {"NextFrame", [&](auto& at) -> Routine { co_await WaitForNextFrame{}; stamp(at); }, 1},
        // 0.1 s at 1/60 s a frame: the first frame whose time reaches 0.1 s is frame 6.
        {"GameSeconds", [&](auto& at) -> Routine { co_await WaitForSeconds{0.1f}; stamp(at); }, 6},
        {"RealSeconds", [&](auto& at) -> Routine { co_await WaitForSecondsRealtime{0.1f}; stamp(at); }, 6},
        {"EndOfFrame", [&](auto& at) -> Routine { co_await WaitForEndOfFrame{}; stamp(at); }, 0},
        {"PhysicsStep", [&](auto& at) -> Routine { co_await WaitForPhysicsStep{}; stamp(at); }, 2},
        {"Until", [&](auto& at) -> Routine { co_await WaitUntil{[&] { return flag; }}; stamp(at); }, 3},
        {"While", [&](auto& at) -> Routine { co_await WaitWhile{[&] { return !flag; }}; stamp(at); }, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The old engine is destroyed before the new one is built. A plain assignment would build
        // the new one first, and for a moment two engines would share the static state.
        game.reset();
        game = std::make_unique<TestEngine>(TestContent("lifecycle"));
        host = &GameObject::Create("Host").AddComponent<Recorder>();
        flag = false;
        std::vector<long long> at;
        host->StartRoutine(row.make(at));
        for (int frame = 1; frame <= 8 && at.empty(); ++frame) {
            // Raised before the third frame runs, so WaitUntil and WaitWhile both go on in frame
            // 3. The physics wait ends in frame 2 because one frame of 1/60 s is shorter than a
            // fixed step, while two frames contain one.
            if (frame == 3) flag = true;
            game->RunFrames(1);
        }
        if (row.wantFrame == 0) {
            // End of the frame it was started in (before frame 1 ran: the first frame's end).
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(at[0], 1);
        } else {
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(at[0], row.wantFrame);
        }
    }
}

TEST_F(RoutineTest, WaitsForOperationsAndOtherRoutines) {
    std::vector<std::string> order;
    auto inner = [&]() -> Routine {
        order.push_back("inner start");
        co_await WaitForNextFrame{};
        co_await WaitForNextFrame{};
        order.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        order.push_back("outer after inner");
        AsyncOperation load = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
        // Kept to prove that the load finishes in a later frame and that the wait does not fall
        // through at once.
        const long long requested = Time::frameCount;
        co_await load;
        order.push_back(load.isDone() && Time::frameCount > requested ? "loaded later" : "loaded too soon");
    };
    host->StartRoutine(outer());
    game->RunFrames(6);
    EXPECT_THAT(order, ElementsAre("inner start", "inner end", "outer after inner", "loaded later"));
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostAndNeverResume) {
    int resumed = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await WaitForNextFrame{};
            ++resumed;
        }
    };
    RoutineHandle handle = host->StartRoutine(body());
    game->RunFrames(2);
    EXPECT_EQ(resumed, 2);
    host->gameObject().SetActive(false);
    EXPECT_TRUE(handle.IsFinished());
    // Activating the object again must not revive the routine: the count stays at 2.
    host->gameObject().SetActive(true);
    game->RunFrames(2);
    EXPECT_EQ(resumed, 2);

    // Disabling the component does not stop them; destroying the object does.
    handle = host->StartRoutine(body());
    // The routine belongs to the object's active state and not to the component's enabled flag, so
    // it resumes once more here.
    host->SetEnabled(false);
    game->RunFrames(1);
    EXPECT_EQ(resumed, 3);
    Object::Destroy(&host->gameObject());
    game->RunFrames(3);
    EXPECT_EQ(resumed, 4) << "resumed once more in the frame the destruction was requested";
    EXPECT_TRUE(handle.IsFinished());
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsHostStopsAtItsNextWait) {
    int after = 0;
    auto body = [&]() -> Routine {
        host->gameObject().SetActive(false);
        ++after;   // the rest of this step still runs
        co_await WaitForNextFrame{};
        ++after;
    };
    RoutineHandle handle = host->StartRoutine(body());
    // Active again before any frame runs, so a routine that was merely paused would go on. That it
    // stays at 1 shows that it has ended.
    host->gameObject().SetActive(true);
    game->RunFrames(2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(handle.IsFinished());
}

TEST_F(RoutineTest, StartingOnAnInactiveHostLogsAndStartsNothing) {
    host->gameObject().SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling body() only creates the routine; its first line would run inside StartRoutine, which
    // refuses here, so ran stays false.
    RoutineHandle handle = host->StartRoutine(body());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(game->log.Count("cannot start a routine while its object is inactive"), 1);
}

TEST_F(RoutineTest, AtTimeScaleZeroGameTimeWaitsStallAndRealTimeWaitsGoOn) {
    bool game_done = false, real_done = false;
    auto gameWait = [&]() -> Routine {
        co_await WaitForSeconds{0.05f};
        game_done = true;
    };
    auto realWait = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.05f};
        real_done = true;
    };
    Time::timeScale = 0.0f;
    host->StartRoutine(gameWait());
    host->StartRoutine(realWait());
    // Thirty frames are 0.5 s of real time, ten times the wait, while game time stands still.
    game->RunFrames(30);
    EXPECT_FALSE(game_done);
    EXPECT_TRUE(real_done);
    Time::timeScale = 1.0f;
    // Five frames add about 0.083 s of game time, enough for the stalled wait of 0.05 s, which
    // continues and does not have to be started again.
    game->RunFrames(5);
    EXPECT_TRUE(game_done);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutine) {
    int a = 0, b = 0;
    // Captures nothing and takes the counter by reference, so one lambda can serve two routines; a
    // and b must outlive them.
    auto count = [](int& n) -> Routine {
        for (;;) {
            co_await WaitForNextFrame{};
            ++n;
        }
    };
    RoutineHandle first = host->StartRoutine(count(a));
    host->StartRoutine(count(b));
    game->RunFrames(1);
    host->StopRoutine(first);
    game->RunFrames(2);
    EXPECT_EQ(a, 1);
    // One frame before the first routine was stopped and two after it make 3, while a stays at 1.
    EXPECT_EQ(b, 3);
    host->StopAllRoutines();
    game->RunFrames(1);
    EXPECT_EQ(b, 3);
}

}  // namespace
