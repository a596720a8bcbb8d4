#pragma once
// InputSource: where input events come from (a script in tests and headless runs,
// the window's events on the desktop). The input system asks each attached source
// once per frame, at the frame loop's input step.

#include "platform/input/InputEvent.h"

#include <vector>

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last call, oldest first.
    virtual void Collect(std::vector<InputEvent>& events) = 0;
    // Whether this source has a mouse (Input::mousePresent).
    [[nodiscard]] virtual bool HasMouse() const { return false; }
};
