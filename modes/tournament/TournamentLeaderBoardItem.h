#pragma once
// One row of the tournament leaderboard: a contestant's name and score.

#include "platform/scene/Behaviour.h"

#include <string>

class TournamentLeaderBoardItem : public Behaviour {
public:
    void Name(const std::string& name) { shownName = name; }
    void Score(int score) { shownScore = score; }
    [[nodiscard]] const std::string& Name() const { return shownName; }
    [[nodiscard]] int Score() const { return shownScore; }

private:
    std::string shownName;
    int shownScore = 0;
};
