#pragma once
// One contestant of a tournament: a character model with its name, flag, kill count
// and a crown for the leader. The player's contestant only shows the player's kills;
// a computer contestant, once the match has started, takes a turn every few seconds
// in which it may kill a random live target of the stage.

#include "framework/components/TransformBehaviour.h"

#include <string>
#include <vector>

class Animator;
class Image;
class Text;
class TournamentPlayRankItem;

class TournamentEntryerBehaviour : public TransformBehaviour {
public:
    static inline const std::string CharacterPath = "Character/Tourna_Character/";
    static inline const std::string AnimatorPath = "Animators/TournamentEntryerAnimatorController";

    // Every live contestant, in creation order.
    static inline std::vector<Ref<TournamentEntryerBehaviour>> Entryers;

    Ref<Text> m_name;          // set in content
    Ref<Image> m_flag;         // set in content
    Ref<Text> m_kills;         // set in content
    Ref<GameObject> m_crown;   // set in content

    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;
    void OnDestroyed() override;

    // Dresses the contestant in a skin ("Character/Tourna_Character/<skin> Variant");
    // an empty skin, or one without such a template (logged), keeps the current model
    // and the skin it was worn with.
    void Change(const std::string& source);
    // Dresses it in the stored "Character".
    void OnChange();
    // Links it with its row of the ranking panel (both ways); null is ignored.
    void Set(TournamentPlayRankItem* playrankitem);
    void SetPlayer(bool option);
    // One kill: the row's score, the kill notice, the kill count and the crown.
    void OnHit(bool player = false);

    // The row's name; empty without a row.
    [[nodiscard]] std::string Name() const;
    // The row's score; 0 without a row.
    [[nodiscard]] int Score() const;
    // Every other contestant has fewer kills.
    [[nodiscard]] bool IsLead() const;
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }
    [[nodiscard]] const std::string& GetSource() const { return m_source; }
    [[nodiscard]] int GetKills() const { return nKills; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] TournamentPlayRankItem* GetRow() const { return m_playrankitem.Get(); }
    void SetName(const std::string& value);
    void Uncrown();

private:
    // The computer contestant's turn: a kill with 70 % chance, then the fire animation.
    void Turn();
    void ShowFlag(const std::string& country);

    std::string m_source;                          // the skin worn
    Ref<TournamentPlayRankItem> m_playrankitem;
    Ref<Animator> m_animator;
    float delay = 0.0f;                            // seconds to the next turn
    bool isPlayer = false;
    int nKills = 0;
    bool isListed = false;                         // in Entryers
};
