#pragma once
// The tournament's live ranking panel in the HUD: one row per contestant, sorted by
// kills. It outlives the tournament scene, so the result view reads the match's
// ranks from it.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

#include <string>
#include <vector>

class Text;
class TournamentEntryerBehaviour;

// One row of the ranking: rank, name and kills of a contestant.
class TournamentPlayRankItem : public RectTransformBehaviour {
public:
    Ref<Text> m_rank;
    Ref<Text> m_score;
    Ref<Text> m_name;
    Ref<GameObject> m_crown;

    // Draws a computer contestant's name once: a generated name not beginning with
    // "Player" (after 100 draws the last one is kept), cut to 6 characters.
    void OnBegin() override;
    void Rank(int value);
    [[nodiscard]] int Rank() const { return nRank; }
    void SetPlayer(bool option) { isPlayer = option; }
    // Links the contestant; nothing for none.
    void Set(TournamentEntryerBehaviour* entryer);
    // One more kill of the linked contestant.
    void OnHit();
    // The name shown; empty without a name text.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int Score() const { return nScore; }
    [[nodiscard]] bool IsStart() const { return isStart; }
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }
    [[nodiscard]] TournamentEntryerBehaviour* GetEntryer() const { return m_entryerbehaviour.Get(); }

private:
    Ref<TournamentEntryerBehaviour> m_entryerbehaviour;
    int nScore = 0;
    int nRank = 0;
    bool isStart = false;
    bool isPlayer = false;
};


class TournamentPlayRankController : public RectTransformBehaviour, public SceneInstance<TournamentPlayRankController> {
public:
    // The panel, found in the loaded scenes (inactive ones included) when not yet known.
    static TournamentPlayRankController* Get();
    // Destroys every row.
    void Clear();
    // Adds a row for the contestant, below the rows there; nothing for none.
    void Register(TournamentEntryerBehaviour* entryer);
    // Orders the rows by kills, most first; equal kills keep their order.
    void Sort();
    // The row holding the rank; null when none or without a panel.
    [[nodiscard]] static TournamentPlayRankItem* FindRank(int nRank);
    // The player's row's rank; 0 without a panel or a player's row.
    [[nodiscard]] static int GetPlayerRank();
    // 500 for rank 1, 200 for rank 2, else 100.
    [[nodiscard]] static int GetPlayerRankGold();
    [[nodiscard]] const std::vector<Ref<TournamentPlayRankItem>>& GetList() const { return RankItems; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::vector<Ref<TournamentPlayRankItem>> RankItems;
    Ref<GameObject> m_sample;
    Vector2 vDefault{0.0f};
    bool created = false;
};
