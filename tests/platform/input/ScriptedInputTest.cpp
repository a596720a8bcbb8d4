/*
 * Schedules key, touch and mouse events on a test engine, runs it frame by frame and reads the
 * results back through the static Input calls. Each event carries a due moment given as a frame
 * number, a count of frames, a game time or a real time, and the tests pin the exact frame in
 * which it shows. Events form a queue, so the order in which they are added matters as much as
 * when they fall due.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using When = ScriptedInput::When;

// The frame in which the key first reads as down; 0 when it never does.
long long FrameOfKeyDown(TestEngine& game, KeyCode key, int maxFrames = 100) {
    // One frame runs before each look, so a press that shows for a single frame is not missed. The
    // result is the engine's absolute frame count, not the number of frames run here: after four
    // earlier frames, a press in the eighth frame of this loop returns 12.
    for (int i = 0; i < maxFrames; ++i) {
        game.RunFrames(1);
        if (Input::GetKeyDown(key)) return Time::frameCount;
    }
    return 0;
}

struct DueCase {
    const char* name;
    float timeScale;
    When when;
    long long frame;
};

// Frames are 1/60 s; at time scale 0.5 game time runs at half the real rate.
const DueCase dueCases[] = {
    {"FrameNumber", 1.0f, When::Frame(5), 5},
    {"FramesFromNow", 1.0f, When::AfterFrames(3), 3},
    {"GameTime", 1.0f, When::GameTime(0.1), 6},
    {"GameTimeSlowed", 0.5f, When::GameTime(0.1), 12},
    {"RealTimeSlowed", 0.5f, When::RealTime(0.1), 6},
    {"NextRead", 1.0f, When{}, 1},
};

void PrintTo(const DueCase& row, std::ostream* out) { *out << row.name; }

class ScriptedDue : public testing::TestWithParam<DueCase> {};

TEST_P(ScriptedDue, EventIsReleasedInTheFrameItFallsDue) {
    TestEngine game(TestContent("empty"));
    // Set before the event is added and before any frame runs, so the whole wait passes at the
    // row's rate. At 0.5 a frame adds 1/120 s of game time, hence 12 frames for 0.1 s.
    Time::timeScale = GetParam().timeScale;
    game.input.KeyDown(KeyCode::Space, GetParam().when);
    EXPECT_EQ(FrameOfKeyDown(game, KeyCode::Space), GetParam().frame);
    // The queue must be empty once the key was seen, so a released event is not kept for a second
    // release.
    EXPECT_EQ(game.input.Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ScriptedInput, ScriptedDue, testing::ValuesIn(dueCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ScriptedInputTest : public EngineTest {};

TEST_F(ScriptedInputTest, AnEventWaitsForEveryEarlierOne) {
    game->input.KeyDown(KeyCode::A, When::Frame(5));
    game->input.KeyDown(KeyCode::B, When::Frame(2));   // due earlier, added later
    // B is due in frame 2 but stands behind A, which holds the queue until frame 5; both are then
    // released in that same frame.
    EXPECT_EQ(FrameOfKeyDown(*game, KeyCode::B), 5);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(ScriptedInputTest, FramesAfterCountFromThePreviousRelease) {
    game->RunFrames(4);
    game->input.KeyDown(KeyCode::A, When::Frame(10));
    game->input.KeyDown(KeyCode::B, When::AfterFrames(2));
    // Counted from the moment of adding, B would come in frame 6 (4 + 2). Counted from A's release
    // it comes in frame 12 (10 + 2).
    EXPECT_EQ(FrameOfKeyDown(*game, KeyCode::B), 12);
}

TEST_F(ScriptedInputTest, DragMovesInEqualStepsAndLiftsAtItsEnd) {
    std::vector<std::string> frames;
    game->input.Drag({100, 100}, {300, 140}, 4, When::Frame(3), 2);
    // Stops just short of frame 3, to show that no touch exists before the drag is due.
    game->RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    for (int i = 0; i < 7; ++i) {
        game->RunFrames(1);
        if (Input::touchCount() == 0) {
            frames.push_back("none");
            continue;
        }
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 2);
        frames.push_back(std::to_string(static_cast<int>(touch.phase)) + "@" +
                         std::to_string(static_cast<int>(touch.position.x)) + "," +
                         std::to_string(static_cast<int>(touch.position.y)));
    }
    const std::string began = std::to_string(static_cast<int>(TouchPhase::Began));
    const std::string moved = std::to_string(static_cast<int>(TouchPhase::Moved));
    const std::string ended = std::to_string(static_cast<int>(TouchPhase::Ended));
    // The path of (200, 40) in 4 steps gives (50, 10) a frame. Began falls in frame 3, the moves
    // in frames 4 to 7 and Ended in frame 8 without further movement; frame 9 has no touch.
    EXPECT_THAT(frames, ElementsAre(began + "@100,100", moved + "@150,110", moved + "@200,120", moved + "@250,130",
                                    moved + "@300,140", ended + "@300,140", "none"));
}

TEST_F(ScriptedInputTest, MouseDragHoldsTheButtonWhileThePointerMoves) {
    game->input.MouseDrag({10, 10}, {40, 70}, 3, When{}, 1);
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        game->RunFrames(1);
        const Vector3 at = Input::mousePosition();
        // Down and up are tested before held, so the frames of the press and the release get their
        // own words whatever the held state says in them.
        frames.push_back(std::string(Input::GetMouseButtonDown(1) ? "down" : Input::GetMouseButtonUp(1) ? "up" : Input::GetMouseButton(1) ? "held" : "free") +
                         "@" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
    }
    EXPECT_THAT(frames, ElementsAre("down@10,10", "held@20,30", "held@30,50", "held@40,70", "up@40,70"));
}

TEST_F(ScriptedInputTest, KeyPressAndClearLeaveNothingBehind) {
    game->input.KeyPress(KeyCode::Return);
    game->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    game->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));

    game->input.KeyDown(KeyCode::Return, When::Frame(50));
    game->input.Clear();
    // The 60 frames run from frame 3 to frame 62 and so pass frame 50, where the cleared event
    // would have shown.
    EXPECT_EQ(FrameOfKeyDown(*game, KeyCode::Return, 60), 0);
}

}  // namespace
