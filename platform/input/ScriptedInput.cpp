/*
 * Plays a queue of timed events into the input system. The single-event helpers build one event
 * and pass it to Add; the gestures chain several of them with waits relative to the event before.
 * Such a wait can only be judged once its start is known, so Settle turns it into a frame number
 * when its entry reaches the front, either in Add or in Collect. IsDue therefore meets settled
 * entries only.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/loop/Time.h"

#include <algorithm>

namespace {
// Time comparisons allow for the rounding of summed frame times.
constexpr double timeSlack = 1e-9;
const ScriptedInput::When nextFrame = ScriptedInput::When::AfterFrames(1);
}  // namespace

void ScriptedInput::Add(const InputEvent& event, When when) {
    // With nothing ahead, the wait counts from the current frame: AfterFrames(1) added at frame 7
    // becomes Frame(8).
    if (script.empty()) Settle(when);
    script.push_back({event, when});
}

void ScriptedInput::TouchDown(int fingerId, Vector2 position, When when) {
    Add({.kind = InputEventKind::TouchDown, .fingerId = fingerId, .position = position}, when);
}

void ScriptedInput::TouchMove(int fingerId, Vector2 position, When when) {
    Add({.kind = InputEventKind::TouchMove, .fingerId = fingerId, .position = position}, when);
}

void ScriptedInput::TouchUp(int fingerId, Vector2 position, When when) {
    Add({.kind = InputEventKind::TouchUp, .fingerId = fingerId, .position = position}, when);
}

void ScriptedInput::TouchCancel(int fingerId, Vector2 position, When when) {
    Add({.kind = InputEventKind::TouchCancel, .fingerId = fingerId, .position = position}, when);
}

void ScriptedInput::MouseMove(Vector2 position, When when) {
    Add({.kind = InputEventKind::MouseMove, .position = position}, when);
}

void ScriptedInput::MouseDown(int button, Vector2 position, When when) {
    Add({.kind = InputEventKind::MouseDown, .button = button, .position = position}, when);
}

void ScriptedInput::MouseUp(int button, Vector2 position, When when) {
    Add({.kind = InputEventKind::MouseUp, .button = button, .position = position}, when);
}

void ScriptedInput::KeyDown(KeyCode key, When when) { Add({.kind = InputEventKind::KeyDown, .key = key}, when); }

void ScriptedInput::KeyUp(KeyCode key, When when) { Add({.kind = InputEventKind::KeyUp, .key = key}, when); }

void ScriptedInput::Tap(Vector2 position, When when, int fingerId) {
    TouchDown(fingerId, position, when);
    TouchUp(fingerId, position, nextFrame);
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, When when, int fingerId) {
    // At least one step, which also keeps the division below away from zero.
    const int steps = std::max(frames, 1);
    TouchDown(fingerId, from, when);
    // From x 100 to 300 in 10 steps, the moves land on 120, 140 and so on up to 300. Each is
    // worked out from `from`, so rounding does not add up.
    for (int step = 1; step <= steps; ++step)
        TouchMove(fingerId, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), nextFrame);
    TouchUp(fingerId, to, nextFrame);
}

void ScriptedInput::Click(Vector2 position, When when, int button) {
    MouseMove(position, when);
    // A wait of zero frames lets the press leave in the same read as the move before it.
    MouseDown(button, position, When::AfterFrames(0));
    MouseUp(button, position, nextFrame);
}

void ScriptedInput::MouseDrag(Vector2 from, Vector2 to, int frames, When when, int button) {
    const int steps = std::max(frames, 1);
    MouseMove(from, when);
    MouseDown(button, from, When::AfterFrames(0));
    for (int step = 1; step <= steps; ++step)
        MouseMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), nextFrame);
    MouseUp(button, to, nextFrame);
}

void ScriptedInput::KeyPress(KeyCode key, When when) {
    KeyDown(key, when);
    KeyUp(key, nextFrame);
}

void ScriptedInput::Collect(std::vector<InputEvent>& events) {
    while (!script.empty() && IsDue(script.front().when)) {
        events.push_back(script.front().event);
        script.pop_front();
        // Settled at the moment of release: AfterFrames(0) is due at once and the loop goes on,
        // while AfterFrames(1) ends it until the next frame.
        if (!script.empty()) Settle(script.front().when);
    }
}

// Tests for reached, not equal, so an entry held up behind a later one still goes out.
bool ScriptedInput::IsDue(const When& when) {
    switch (when.clock) {
    case When::Clock::Frame: return static_cast<double>(Time::frameCount) >= when.at;
    case When::Clock::GameTime: return Time::timeAsDouble + timeSlack >= when.at;
    case When::Clock::RealTime: return Time::unscaledTimeAsDouble + timeSlack >= when.at;
    case When::Clock::AfterFrames: return false;   // settled before it can come up
    }
    return false;
}

void ScriptedInput::Settle(When& when) {
    if (when.clock != When::Clock::AfterFrames) return;
    when = When::Frame(Time::frameCount + static_cast<long long>(when.at));
}
