/*
 * Turns input events into the touch, key and mouse state that game code reads during a frame.
 * BeginFrame must run first: it drops finished touches and clears the one-frame flags. Apply then
 * feeds events in, and returns false when an event cannot take effect in this frame and has to be
 * applied again after the next BeginFrame. This way a quick press and release, or a touch and
 * lift, are each seen in separate frames.
 */
#include "platform/input/Input.h"

#include "platform/core/RunReset.h"
#include "platform/input/InputEvent.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

namespace {

// Where and when a finger last lifted, for counting repeated taps.
struct LastLift {
    double realTime = 0.0;
    Vector2 position{0.0f};
    int tapCount = 0;
};

struct InputState {
    std::vector<Touch> touches;
    // Keyed by finger id and kept after the touch itself is gone, so the next touch can be
    // compared with it.
    std::unordered_map<int, LastLift> lifts;
    // Mouse buttons are stored here as key codes too. Held bits last until the release; down and
    // up bits last one frame.
    std::bitset<keyCodeCount> held;
    std::bitset<keyCodeCount> down;
    std::bitset<keyCodeCount> up;
    Vector2 mouse{0.0f};
    bool hasMouse = false;
};

InputState state;

const bool reset = RunReset::Register([] { Input::Reset(); });

// The bitsets' operator[] does not check its index, so callers test the key here first.
bool IsKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return key != KeyCode::None && code > 0 && code < keyCodeCount;
}

bool IsButton(int button) { return button >= 0 && button < mouseButtonCount; }

KeyCode ButtonKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

// The pointer leads into the vector, so adding or erasing touches can invalidate it.
Touch* FindTouch(int fingerId) {
    const auto it = std::find_if(state.touches.begin(), state.touches.end(),
                                 [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == state.touches.end() ? nullptr : &*it;
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// A key changes at most once a frame: a press after this frame's release (or a
// release after this frame's press) waits. Repeats of the current state are dropped.
bool PressKey(KeyCode key, bool pressed) {
    const auto bit = static_cast<size_t>(key);
    if (state.held[bit] == pressed) return true;
    // For example, a press sets the down bit; a release in the same frame gets false here, and
    // succeeds once BeginFrame has cleared that bit.
    if (state.down[bit] || state.up[bit]) return false;
    state.held[bit] = pressed;
    (pressed ? state.down : state.up)[bit] = true;
    return true;
}

void MoveTouch(Touch& touch, Vector2 position) {
    // Adds up over the frame: moves of 3 and then 4 pixels to the right leave a delta of 7.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
}

bool FingerDown(int fingerId, Vector2 position) {
    if (Touch* touch = FindTouch(fingerId)) {
        // The same finger lifted this frame: its new touch starts next frame.
        if (HasEnded(*touch)) return false;
        // A finger reported down twice: the second report only moves it, from
        // the next frame when the first one began in this frame.
        if (touch->phase == TouchPhase::Began) return false;
        if (touch->position != position) {
            MoveTouch(*touch, position);
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }
    int tapCount = 1;
    if (const auto lift = state.lifts.find(fingerId); lift != state.lifts.end()) {
        const bool soon = Time::unscaledTimeAsDouble - lift->second.realTime <= Input::multiTapSeconds;
        const bool near = glm::distance(lift->second.position, position) <= Input::multiTapPixels;
        // Both limits are inclusive. If the last lift had tap count 2, a touch soon and near
        // enough gets 3; otherwise counting restarts at 1.
        if (soon && near) tapCount = lift->second.tapCount + 1;
    }
    state.touches.push_back({.fingerId = fingerId, .position = position, .phase = TouchPhase::Began, .tapCount = tapCount});
    return true;
}

bool FingerMove(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    // True means the event is used up: a move for an unknown or lifted finger is dropped, not kept
    // waiting.
    if (!touch || HasEnded(*touch)) return true;
    // Began must stay visible for its whole frame, so the move waits.
    if (touch->phase == TouchPhase::Began) return false;
    if (touch->position == position) return true;
    MoveTouch(*touch, position);
    touch->phase = TouchPhase::Moved;
    return true;
}

bool FingerUp(int fingerId, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || HasEnded(*touch)) return true;
    if (touch->phase == TouchPhase::Began) return false;
    // Applied before the phase changes, so the final delta includes the distance covered up to the
    // lift.
    MoveTouch(*touch, position);
    touch->phase = phase;
    state.lifts[fingerId] = {Time::unscaledTimeAsDouble, position, touch->tapCount};
    return true;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(state.touches.size()); }

Touch Input::GetTouch(int index) {
    // A bad index gives a default Touch rather than reading outside the vector.
    if (index < 0 || index >= touchCount()) return {};
    return state.touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return state.touches; }

bool Input::mousePresent() { return state.hasMouse; }

Vector3 Input::mousePosition() { return {state.mouse.x, state.mouse.y, 0.0f}; }

bool Input::GetMouseButton(int button) { return IsButton(button) && GetKey(ButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return IsButton(button) && GetKeyDown(ButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return IsButton(button) && GetKeyUp(ButtonKey(button)); }

bool Input::GetKey(KeyCode key) { return IsKey(key) && state.held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return IsKey(key) && state.down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return IsKey(key) && state.up[static_cast<size_t>(key)]; }

// Includes mouse buttons, which share the key bits.
bool Input::anyKey() { return state.held.any(); }
bool Input::anyKeyDown() { return state.down.any(); }

// Also forgets past lifts, so the first tap of a new run counts as 1.
void Input::Reset() { state = {}; }

void Input::BeginFrame(bool hasMouse) {
    // Lifted touches stayed readable for the frame they ended in. They go before the loop, which
    // would otherwise mark them Stationary and keep them alive.
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0.0f, 0.0f};
    }
    state.down.reset();
    state.up.reset();
    state.hasMouse = hasMouse;
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEventKind::TouchDown: return FingerDown(event.fingerId, event.position);
    case InputEventKind::TouchMove: return FingerMove(event.fingerId, event.position);
    case InputEventKind::TouchUp: return FingerUp(event.fingerId, event.position, TouchPhase::Ended);
    case InputEventKind::TouchCancel: return FingerUp(event.fingerId, event.position, TouchPhase::Canceled);
    case InputEventKind::MouseMove: state.mouse = event.position; return true;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp: {
        // An unknown button is used up without effect; returning false would make it wait for
        // nothing.
        if (!IsButton(event.button)) return true;
        const bool pressed = event.kind == InputEventKind::MouseDown;
        if (!PressKey(ButtonKey(event.button), pressed)) return false;
        // Set only once the button change is accepted, so a click that has to wait does not move
        // the pointer early.
        state.mouse = event.position;
        return true;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        if (!IsKey(event.key)) return true;
        return PressKey(event.key, event.kind == InputEventKind::KeyDown);
    }
    return true;
}
