#pragma once
// Input: the touches, mouse and keys of the current frame. The input system
// updates it once per frame at the frame loop's input step (step 2) from its
// sources; between steps it does not change.
//
// Frame rules:
// - "Down" and "up" flags (GetKeyDown, GetMouseButtonUp, a touch's Began and Ended
//   phases) hold for exactly the frame of the change.
// - One control changes at most once per frame. When a source reports a press
//   and its release (or a finger down and up) between two reads, the press shows
//   in this frame and the release in the next, so a quick tap is never lost;
//   every later event waits with it, keeping the order of events.
// - A touch that ended or was cancelled is listed in that frame with its final
//   position and gone from the next.
// - Touches and the mouse are separate: a finger does not move the mouse and a
//   mouse button is no finger. Mouse buttons are also keys (KeyCode::Mouse0..6).

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};        // screen pixels from the bottom left
    Vector2 deltaPosition{0.0f};   // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    // 1 for a single tap; 2 and more when the same finger comes down again
    // within a short time and distance of its last lift.
    int tapCount = 1;
};

struct InputEvent;

class Input {
public:
    // Current touches in the order their fingers went down.
    [[nodiscard]] static int touchCount();
    // The touch at `index`; a default touch when out of range.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& touches();

    // Whether a source with a mouse is attached (the desktop window).
    [[nodiscard]] static bool mousePresent();
    // The pointer in screen pixels from the bottom left; z is 0.
    [[nodiscard]] static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle), up to 6; others read false.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    // Some key or mouse button is held / went down this frame.
    [[nodiscard]] static bool anyKey();
    [[nodiscard]] static bool anyKeyDown();

    // Forgets every touch, button and key (a new run starts at rest).
    static void Reset();

    // A second finger-down within this many seconds of the finger's lift, and
    // this many pixels of where it lifted, counts as a further tap.
    static constexpr double multiTapSeconds = 0.3;
    static constexpr float multiTapPixels = 60.0f;

private:
    friend class InputSystem;
    // Starts a frame: ended touches go, the rest turn stationary, down and up
    // flags clear.
    static void BeginFrame(bool hasMouse);
    // Applies one event; false when it changes a control already changed this
    // frame and must wait for the next.
    static bool Apply(const InputEvent& event);
};
