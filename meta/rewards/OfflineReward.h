#pragma once
// The offline earnings: paid for the time the player was away.

class OfflineReward {
public:
    // Stamps the time of leaving ("OfflineTime").
    static void Refresh();
    // Whether the offline-earnings view is open.
    [[nodiscard]] static bool Is() { return false; }
};
