/*
 * Scripts key, mouse and touch events and checks what Input reports frame by frame. Events are
 * queued on the engine's scripted input, RunFrames feeds them in, and an InputProbe records one
 * string per frame from its Tick, so a test compares a whole sequence at once. The strings use
 * three flags for down, held and up, which lets touches be compared with keys and buttons. Some
 * tests query Input directly after RunFrames instead, which shows the state of the last frame.
 */
#include "platform/input/Input.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using testing::ElementsAre;
using When = ScriptedInput::When;

// Samples Input in Tick, after the frame's input step, one line a frame.
class InputProbe : public Behaviour {
public:
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<std::string()> describe;
    std::vector<std::string> frames;

protected:
    void Tick() override { frames.push_back(describe()); }
};

// "D", "H" and "U" for down this frame, held and up this frame; "-" where not.
std::string Flags(bool down, bool held, bool up) {
    // A press reads "DH-", because a control that went down is also held, and a release reads
    // "--U".
    return std::string(down ? "D" : "-") + (held ? "H" : "-") + (up ? "U" : "-");
}

std::string KeyFlags(KeyCode key) { return Flags(Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)); }

std::string ButtonFlags(int button) {
    return Flags(Input::GetMouseButtonDown(button), Input::GetMouseButton(button), Input::GetMouseButtonUp(button));
}

const char* PhaseName(TouchPhase phase) {
    // No default case, so a compiler that checks switches can point out a phase added later; the
    // "?" below covers values outside the enumeration.
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// "finger:Phase@x,y" for every touch, or "none".
std::string Touches() {
    if (Input::touchCount() == 0) return "none";
    std::ostringstream text;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (i > 0) text << ' ';
        // Touches appear in the order of their index, so the expected strings depend on that order
        // as well as on the fingers.
        text << touch.fingerId << ':' << PhaseName(touch.phase) << '@' << touch.position.x << ',' << touch.position.y;
    }
    return text.str();
}

// Turns the phase of one finger into the flags used for keys. Began gives "DH-", Moved and
// Stationary "-H-", Ended and Canceled "--U". A finger that is not listed gives "---".
std::string FingerFlags(int fingerId) {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != fingerId) continue;
        // A lifted finger is still listed in its last frame, so being listed alone does not mean
        // held.
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        return Flags(touch.phase == TouchPhase::Began, !ended, ended);
    }
    return Flags(false, false, false);
}

class InputTest : public EngineTest {
protected:
    // Creates the component that samples Input; call it before RunFrames, as sampling starts with
    // the next frame. The reference is valid as long as the object lives.
    InputProbe& Probe(std::function<std::string()> describe) {
        auto& probe = GameObject::Create("Probe").AddComponent<InputProbe>();
        probe.describe = std::move(describe);
        return probe;
    }
};

TEST_F(InputTest, KeyFlagsHoldForExactlyTheFrameOfTheChange) {
    auto& probe = Probe([] { return KeyFlags(KeyCode::Space) + (Input::anyKeyDown() ? " any" : ""); });
    // Frames count from 1: the press at frame 2 shows in the second sample, and the release at
    // frame 4 in the fourth.
    game->input.KeyDown(KeyCode::Space, When::Frame(2));
    game->input.KeyUp(KeyCode::Space, When::Frame(4));
    game->RunFrames(5);
    EXPECT_THAT(probe.frames, ElementsAre("---", "DH- any", "-H-", "--U", "---"));
    // After the release no key may be left held.
    EXPECT_FALSE(Input::anyKey());
}

// A press and its release reported in the same read: the press shows in that
// frame and the release in the next, for every kind of control.
struct QuickCase {
    const char* name;
    // The script queues both events without a delay, so they arrive in the same read.
    std::function<void(ScriptedInput&)> script;
    std::function<std::string()> flags;
};

const QuickCase quickCases[] = {
    {"Touch",
     [](ScriptedInput& input) {
         input.TouchDown(3, {10, 20});
         input.TouchUp(3, {10, 20});
     },
     [] { return FingerFlags(3); }},
    {"MouseButton",
     [](ScriptedInput& input) {
         input.MouseDown(1, {10, 20});
         input.MouseUp(1, {10, 20});
     },
     [] { return ButtonFlags(1); }},
    {"Key",
     [](ScriptedInput& input) {
         input.KeyDown(KeyCode::Escape);
         input.KeyUp(KeyCode::Escape);
     },
     [] { return KeyFlags(KeyCode::Escape); }},
};

void PrintTo(const QuickCase& row, std::ostream* out) { *out << row.name; }

class QuickPress : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickPress, IsNotLostBetweenTwoReads) {
    // This fixture has no engine of its own, unlike InputTest, so each row starts one on the empty
    // content.
    TestEngine game(TestContent("empty"));
    auto& probe = GameObject::Create("Probe").AddComponent<InputProbe>();
    probe.describe = GetParam().flags;
    GetParam().script(game.input);
    game.RunFrames(3);
    // The release is put off to the second frame. Applied in the first, it would end the press
    // before any Tick could see it.
    EXPECT_THAT(probe.frames, ElementsAre("DH-", "--U", "---"));
}

INSTANTIATE_TEST_SUITE_P(Input, QuickPress, testing::ValuesIn(quickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, EventsAfterAWaitingReleaseKeepTheirOrder) {
    // The key goes down after the finger lifts; the lift waits a frame, so the key does too.
    auto& probe = Probe([] { return FingerFlags(0) + " " + KeyFlags(KeyCode::A); });
    // All three events arrive together. Frame 1 takes the touch, frame 2 the lift and the key
    // behind it, and frame 3 finds the key still held. Letting the key overtake the lift would
    // show it in frame 1.
    game->input.TouchDown(0, {5, 5});
    game->input.TouchUp(0, {5, 5});
    game->input.KeyDown(KeyCode::A);
    game->RunFrames(3);
    EXPECT_THAT(probe.frames, ElementsAre("DH- ---", "--U DH-", "--- -H-"));
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    auto& probe = Probe(Touches);
    ScriptedInput& input = game->input;
    // Each delay counts from the event before it, and AfterFrames(0) means the same frame. The
    // steps therefore fall on frame 1 (down), 2 (move), 3 (no movement, second finger down), 4
    // (both move), 5 (first finger up) and 6 (second finger canceled).
    input.TouchDown(0, {100, 200});
    input.TouchMove(0, {110, 200}, When::AfterFrames(1));
    input.TouchMove(0, {110, 200}, When::AfterFrames(1));   // no movement: stationary
    input.TouchDown(1, {500, 600}, When::AfterFrames(0));
    input.TouchMove(0, {120, 210}, When::AfterFrames(1));
    input.TouchMove(1, {500, 650}, When::AfterFrames(0));
    input.TouchUp(0, {125, 210}, When::AfterFrames(1));
    input.TouchCancel(1, {500, 650}, When::AfterFrames(1));
    game->RunFrames(7);
    // In frame 5 the second finger has no event and becomes stationary by itself. Ended and
    // Canceled last one frame, after which the touch is gone.
    EXPECT_THAT(probe.frames, ElementsAre("0:Began@100,200", "0:Moved@110,200", "0:Stationary@110,200 1:Began@500,600",
                                          "0:Moved@120,210 1:Moved@500,650", "0:Ended@125,210 1:Stationary@500,650",
                                          "1:Canceled@500,650", "none"));
}

TEST_F(InputTest, MovesWithinOneFrameAddUpToOneDelta) {
    game->input.TouchDown(0, {100, 100});
    game->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0)) << "a new touch has not moved";
    // The delta is measured from the last frame's position, not from the last event: (130, 90)
    // less (100, 100) is (30, -10).
    game->input.TouchMove(0, {110, 100});
    game->input.TouchMove(0, {130, 90});
    game->RunFrames(1);
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vector2(130, 90));
    EXPECT_EQ(moved.deltaPosition, Vector2(30, -10));
    game->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0)) << "the delta lasts one frame";
    // The finger rested at x = 130, so lifting it at 140 gives a delta of 10.
    game->input.TouchUp(0, {140, 90});
    game->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0)) << "the lift's own movement counts";
}

TEST_F(InputTest, TouchesAndMouseAreIndependent) {
    // A tap must neither press a mouse button nor move the pointer.
    game->input.Tap({100, 200});
    game->RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(ButtonFlags(0), "---");
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));

    // These frames report the lift and then drop the touch, so the click below is seen alone.
    game->RunFrames(2);
    game->input.Click({500, 600});
    game->RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(ButtonFlags(0), "DH-");
    EXPECT_EQ(Input::mousePosition(), Vector3(500, 600, 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0)) << "mouse buttons are keys too";
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputTest, TapCountRisesOnlyForAQuickRepeatNearby) {
    struct Row {
        const char* name;
        int framesBetween;
        Vector2 second;
        int tapCount;
    };
    // The first row repeats after 5 frames about two units away. The others change one condition
    // each, the time or the distance, and the count starts again at 1.
    const Row rows[] = {
        {"QuickAndNear", 5, {102, 101}, 2},
        {"Slow", 60, {100, 100}, 1},
        {"Far", 5, {400, 100}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without a new run, the taps of one row could count towards the next.
        game->Restart();
        game->input.Tap({100, 100});
        game->input.TouchDown(0, row.second, When::AfterFrames(row.framesBetween));
        // Down in frame 1, up in frame 2, down again `framesBetween` frames later.
        game->RunFrames(2 + row.framesBetween);
        // A missing touch would make the index below meaningless, so this stops the test.
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).tapCount, row.tapCount);
    }
}

TEST_F(InputTest, QueriesOutsideTheRangesReadAsNothing) {
    game->input.TouchDown(0, {1, 2});
    // Seven buttons, 0 to 6, are valid, and they leave the pointer at (3, 4).
    for (int button = 0; button < 7; ++button) game->input.MouseDown(button, {3, 4});
    game->input.KeyDown(KeyCode::Z);
    // Button 7 is one past the last and carries another position, so accepting any part of this
    // event would show in the pointer.
    game->input.MouseDown(7, {9, 9});
    game->input.KeyDown(KeyCode::Count);
    game->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 2));
    // An index outside the list gives an empty touch at the origin, so a caller that asks for too
    // many does not fail.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(-1).position, Vector2(0, 0));
    EXPECT_TRUE(Input::GetMouseButton(6));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_TRUE(Input::GetKey(KeyCode::Z)) << "the bad events were skipped, not the good ones";
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 4, 0)) << "a button out of range moves nothing";
}

TEST_F(InputTest, ANewRunStartsAtRestAndTheMouseFollowsTheSource) {
    EXPECT_FALSE(Input::mousePresent());
    // The source now says it has a mouse; the answer is checked after the next frame.
    game->input.hasMouse = true;
    game->input.KeyDown(KeyCode::LeftControl);
    game->input.TouchDown(0, {1, 1});
    game->RunFrames(1);
    EXPECT_TRUE(Input::mousePresent());
    // The key must be held before the restart, or the checks after it would prove nothing.
    ASSERT_TRUE(Input::GetKey(KeyCode::LeftControl));

    // No release was scripted for the key or the finger, so the restart alone must clear them.
    game->Restart();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
