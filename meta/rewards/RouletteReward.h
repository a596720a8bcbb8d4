#pragma once
// The roulette reward offered after a challenge.

class RouletteReward {
public:
    // Opens the roulette view.
    static void ON() {}
    // Whether the roulette view is open.
    [[nodiscard]] static bool Is() { return false; }
};
