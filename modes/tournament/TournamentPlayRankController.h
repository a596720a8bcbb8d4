#pragma once
// The HUD's live ranking of a tournament: one row per contestant, cloned from a
// template row 120 px apart, re-sorted by kills on every kill, the player's row
// highlighted and the first row crowned. The panel outlives the tournament scene:
// its rows carry the match's result to the result view until the next tournament
// empties it.

#include "framework/components/RectTransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

class Outline;
class Text;
class TournamentEntryerBehaviour;
class TournamentPlayRankController;

// One row of the ranking.
class TournamentPlayRankItem : public RectTransformBehaviour {
public:
    Ref<Text> m_rank;             // set in content
    Ref<Text> m_score;            // set in content
    Ref<Text> m_name;             // set in content
    Ref<GameObject> m_crown;      // set in content: shown on rank 1
    Ref<GameObject> m_outglow;    // set in content: shown on the player's row

    void OnCreated() override;
    // Draws a computer contestant's name once: a generated name that does not begin
    // with "Player" (100 draws at most), cut to 6 characters.
    void OnBegin() override;

    void Rank(int rank);
    [[nodiscard]] int Rank() const { return nRank; }
    void SetPlayer(bool option);
    void Set(Color textColor, Color outlineColor);
    void Set(TournamentEntryerBehaviour* entryerbehaviour);
    // One more kill; the panel re-sorts.
    void OnHit();

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int Score() const { return nScore; }
    [[nodiscard]] bool IsStart() const { return isStart; }
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }
    [[nodiscard]] TournamentEntryerBehaviour* GetEntryer() const { return m_entryerbehaviour.Get(); }

    // The x of a row: the player's row stands 60 px left of the others.
    [[nodiscard]] float RowX() const { return isPlayer ? -60.0f : 0.0f; }

private:
    void SetUp();
    void PlaceX();

    std::vector<Ref<Text>> Texts;           // the row's texts at set-up
    std::vector<Ref<Outline>> Outlines;     // its text outlines without an Unoutline marker
    int nScore = 0;
    Ref<TournamentEntryerBehaviour> m_entryerbehaviour;
    Ref<TournamentPlayRankController> m_playRankController;
    bool isSetUp = false;
    bool isStart = false;                   // the name has been drawn
    bool isPlayer = false;
    int nRank = 0;                          // 1-based
};

class TournamentPlayRankController : public RectTransformBehaviour {
public:
    static inline Ref<TournamentPlayRankController> This;
    static constexpr float RowSpacing = 120.0f;   // pixels between rows

    // The panel, found in the loaded scenes (inactive ones too) when none is published.
    [[nodiscard]] static TournamentPlayRankController* Get();

    void OnCreated() override;
    void OnDestroyed() override;

    // Destroys every row.
    void Clear();
    // Adds a row for a contestant; null is ignored.
    void Register(TournamentEntryerBehaviour* playerbehaviour);
    // Orders the rows by kills (a row passes another only with more kills) and
    // re-places and re-ranks them.
    void Sort();

    // The first row of that rank; null without one or without a panel.
    [[nodiscard]] static TournamentPlayRankItem* FindRank(int nRank);
    // The player's row's rank; 0 without a panel or a player's row.
    [[nodiscard]] static int GetPlayerRank();
    // Gold for the player's rank: 500 for the first, 200 for the second, else 100.
    [[nodiscard]] static int GetPlayerRankGold();
    [[nodiscard]] const std::vector<Ref<TournamentPlayRankItem>>& GetList() const { return RankItems; }
    [[nodiscard]] Vector2 RowPosition(int rank) const;

private:
    void SetUp();

    std::vector<Ref<TournamentPlayRankItem>> RankItems;   // in rank order
    Ref<GameObject> m_sample;                              // the template row, inactive
    Vector2 vDefault{};                                    // the place of rank 1
    bool isSetUp = false;
};
