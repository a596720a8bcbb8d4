/*
 * Resets the clocks in place, so the public references stay bound.
 */
#include "platform/loop/Time.h"

void Time::Reset() {
    clocks = TimeClocks{};
    timeScale = 1.0f;
}
