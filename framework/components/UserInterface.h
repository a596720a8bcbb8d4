#pragma once
// The global input gate: play touches and button clicks act only while it is open
// and the game clock has reached its delay.

#include "platform/core/Var.h"

class UserInterface {
public:
    static inline bool active = true;
    // Game-clock time (seconds) before which all input is refused.
    static inline float delay = 0.0f;

    [[nodiscard]] static bool Is();
    static void Set(bool option);
    // Message-queue form of Set: a boxed bool in wParam sets the gate; anything else changes nothing.
    static void funcSet(Var wParam, Var lParam);
    // Refuses input for `value` seconds of game time from now (replacing an earlier delay).
    static void Delay(float value);
};
