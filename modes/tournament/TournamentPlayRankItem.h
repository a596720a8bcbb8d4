#pragma once
// One row of the tournament's live ranking: rank, name and kills of a contestant.

#include "framework/components/RectTransformBehaviour.h"

class Text;
class TournamentEntryerBehaviour;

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
    [[nodiscard]] Text* Name() const { return m_name.Get(); }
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
