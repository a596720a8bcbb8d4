#pragma once
// The seven-day reward calendar.

class WeeklyReward {
public:
    // Whether today's reward may be offered.
    [[nodiscard]] static bool IsAllowReward() { return false; }
    // Opens the calendar.
    static void ON() {}
    // Whether the calendar is open.
    [[nodiscard]] static bool Is() { return false; }
};
