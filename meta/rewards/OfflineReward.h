#pragma once
// The offline earnings: paid for the time the player was away.

class OfflineReward {
public:
    // Stamps the time of leaving ("OfflineTime").
    static void Refresh();
};
