#pragma once
// The gold a podium place shows: 500, 200 and 100 for the first three places, 50 for
// any other.

class TournamentRankReward {
public:
    [[nodiscard]] static int Get(int index);
};
