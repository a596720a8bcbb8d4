#pragma once
// The wall clock: the local date and time. Tests fix it with Set, so that a run
// that reads the date is still deterministic; every new run reads the real clock
// again until told otherwise.

#include <ctime>

class Clock {
public:
    // Seconds since the epoch: the fixed time when one is set, else the system's.
    [[nodiscard]] static std::time_t Now();
    // The local calendar time of Now().
    [[nodiscard]] static std::tm Local();
    // The local calendar time of any moment.
    [[nodiscard]] static std::tm Local(std::time_t moment);
    // Fixes the clock at a moment; Unset returns to the system clock.
    static void Set(std::time_t moment);
    static void Unset();
};
