#pragma once
// The ten play-touch slots: one per finger id; on a desktop slots 0 to 2 follow the
// mouse buttons of those numbers. Made by the touch pump at its creation.

#include "framework/data/tagFocus.h"

#include <memory>
#include <vector>

// Slot numbers.
enum class TOUCH_INDEX { FIRST = 0, RESERVE = 1, WHEEL = 2, _3 = 3, _4 = 4, _5 = 5, _6 = 6, _7 = 7, _8 = 8, _9 = 9, END = 10 };

class TouchInterface {
public:
    static constexpr int count = 10;
    // Empty until a touch pump makes it; a later pump replaces it with fresh slots.
    static inline std::vector<std::shared_ptr<tagTouch>> touch;

    // The slot of that number; null for a negative number, one beyond the table, or before it exists.
    static std::shared_ptr<tagTouch> GetTouch(int touchIndex);
    static std::shared_ptr<tagTouch> GetTouch(TOUCH_INDEX touchIndex) { return GetTouch(static_cast<int>(touchIndex)); }
    // The slot of a UI pointer: its id when 0 or more, else (a mouse pointer) its button number.
    static std::shared_ptr<tagTouch> GetTouch(int pointerId, int button);
    static std::shared_ptr<tagTouch> First() { return GetTouch(0); }
};
