#pragma once
// ScriptedInput: an input source that plays a list of timed events, for tests and
// scripted headless runs. Events are released strictly in the order they were
// added, each once it is due and every earlier one has been released; Input then
// applies them by its frame rules (a press and its release never share a frame).
//
//   input.Tap({540, 960});                                   // at the next frame
//   input.Drag({100, 100}, {300, 100}, 10, ScriptedInput::When::Frame(30));
//   input.KeyPress(KeyCode::Escape, ScriptedInput::When::GameTime(2.0));

#include "platform/input/InputSource.h"

#include <deque>

// When a scripted event is due: at a frame number (Time::frameCount), once game or
// real time has reached a value, or a number of frames after the previous event of
// the script was released (counted from the last frame run when none is waiting).
// The default is the next read.
struct InputWhen {
    enum class Clock { Frame, GameTime, RealTime, AfterFrames };
    Clock clock = Clock::AfterFrames;
    double at = 0.0;

    static InputWhen Frame(long long frame) { return {Clock::Frame, static_cast<double>(frame)}; }
    static InputWhen GameTime(double seconds) { return {Clock::GameTime, seconds}; }
    static InputWhen RealTime(double seconds) { return {Clock::RealTime, seconds}; }
    static InputWhen AfterFrames(int frames) { return {Clock::AfterFrames, static_cast<double>(frames)}; }
};

class ScriptedInput final : public InputSource {
public:
    using When = InputWhen;

    void Add(const InputEvent& event, When when = {});
    void TouchDown(int fingerId, Vector2 position, When when = {});
    void TouchMove(int fingerId, Vector2 position, When when = {});
    void TouchUp(int fingerId, Vector2 position, When when = {});
    void TouchCancel(int fingerId, Vector2 position, When when = {});
    void MouseMove(Vector2 position, When when = {});
    void MouseDown(int button, Vector2 position, When when = {});
    void MouseUp(int button, Vector2 position, When when = {});
    void KeyDown(KeyCode key, When when = {});
    void KeyUp(KeyCode key, When when = {});

    // The finger goes down at `position` and lifts the frame after.
    void Tap(Vector2 position, When when = {}, int fingerId = 0);
    // The finger goes down at `from`, moves in equal steps one frame apart to
    // reach `to` after `frames` frames (at least 1), and lifts the frame after.
    void Drag(Vector2 from, Vector2 to, int frames, When when = {}, int fingerId = 0);
    // The pointer moves to `position`, the button goes down there and up the frame after.
    void Click(Vector2 position, When when = {}, int button = 0);
    // The mouse counterpart of Drag: pressed at `from`, moved, released at `to`.
    void MouseDrag(Vector2 from, Vector2 to, int frames, When when = {}, int button = 0);
    // Down, then up the frame after.
    void KeyPress(KeyCode key, When when = {});

    // Events not yet released.
    [[nodiscard]] size_t Pending() const { return script.size(); }
    void Clear() { script.clear(); }

    void Collect(std::vector<InputEvent>& events) override;
    [[nodiscard]] bool HasMouse() const override { return hasMouse; }

    // Whether Input reports a mouse while this source is attached.
    bool hasMouse = false;

private:
    struct Entry {
        InputEvent event;
        When when;
    };
    [[nodiscard]] static bool IsDue(const When& when);
    // A frame count relative to now becomes a fixed frame once nothing is ahead of it.
    static void Settle(When& when);
    std::deque<Entry> script;
};
