#pragma once
// One raw input event as a source reports it: a finger, a mouse button, the
// pointer's movement or a key. Positions are screen pixels from the bottom left.

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

enum class InputEventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    int fingerId = 0;                  // touch events
    int button = 0;                    // mouse button events, 0 (left) to 6
    KeyCode key = KeyCode::None;       // key events
    Vector2 position{0.0f};            // touch and mouse events
};
