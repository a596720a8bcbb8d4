#pragma once
// One row of the tournament leaderboard: the rank shown, a name with a country's
// flag, and a score. The row's place in the board is its rank: the rows stand one
// row height and 25 units apart from the top of the list.

#include "framework/components/RectTransformBehaviour.h"

#include <string>

class Image;
class Text;

class TournamentLeaderBoardItem : public RectTransformBehaviour {
public:
    Ref<Text> m_rank;
    Ref<Text> m_name;
    Ref<Text> m_score;
    Ref<Image> m_flag;

    // Shows the name with a random country's flag; ignored for an empty name or
    // without a name text. Names are shown as given, neither filtered nor cut.
    void Name(const std::string& name);
    // The name shown; empty without a name text.
    [[nodiscard]] std::string Name() const;
    // Stores the place and shows place + pre.
    void Rank(int value, int pre = 0);
    [[nodiscard]] int Rank() const { return nRank; }
    void Score(int value);
    [[nodiscard]] int Score() const { return nScore; }
    // The y of the row's place: (row height + 25) x -rank + 67.5.
    [[nodiscard]] float GetRankPosition();
    // Shows that country's flag; ignored for an empty name.
    void SetFlag(const std::string& CountryName);

private:
    int nRank = 0;
    int nScore = 0;
};
