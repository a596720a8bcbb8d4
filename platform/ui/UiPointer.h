#pragma once
// The pointer the UI event system reads at the frame loop's UI step: one mouse or
// the first finger. The input facility provides it (EventSystem::SetPointerSource);
// tests feed it directly.

#include "platform/core/Math.h"

#include <functional>

struct UiPointerState {
    bool hasPosition = false;   // a mouse, or a finger on the screen
    Vector2 position{0.0f};     // screen pixels from the bottom left
    bool wentDown = false;      // pressed during this frame
    bool isHeld = false;        // down at the end of this frame
    bool wentUp = false;        // released during this frame (after wentDown when both)
    int pointerId = -1;         // -1 the mouse, else the finger
};

// Answers the pointer's state for the current frame; may be called more than once a frame.
using UiPointerSource = std::function<UiPointerState()>;
