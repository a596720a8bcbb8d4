#pragma once
// The tournament's live ranking panel in the HUD: one row per contestant, sorted by
// kills. It outlives the tournament scene, so the result view reads the match's
// ranks from it.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

#include <vector>

class TournamentEntryerBehaviour;
class TournamentPlayRankItem;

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
