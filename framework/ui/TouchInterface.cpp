/*
 * Looks up touch slots with a range check, so an empty table answers null instead of failing.
 */
#include "framework/ui/TouchInterface.h"

#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { TouchInterface::touch.clear(); });
}

std::shared_ptr<tagTouch> TouchInterface::GetTouch(int touchIndex) {
    if (touchIndex < 0 || touchIndex >= static_cast<int>(touch.size())) return nullptr;
    return touch[static_cast<size_t>(touchIndex)];
}

// Pointer -1 with button 1 gives slot 1; pointer 3 gives slot 3 whatever the button.
std::shared_ptr<tagTouch> TouchInterface::GetTouch(int pointerId, int button) {
    return GetTouch(pointerId >= 0 ? pointerId : button);
}
