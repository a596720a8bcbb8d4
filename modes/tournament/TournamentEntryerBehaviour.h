#pragma once
// One shooter of a tournament scene: the player's own or a computer one, shown with
// its name, flag, kills and a crown for the leader, linked to its row of the live
// ranking.

#include "framework/components/TransformBehaviour.h"

#include <string>

class Image;
class Text;
class TournamentPlayRankItem;

class TournamentEntryerBehaviour : public TransformBehaviour {
public:
    Ref<Text> m_name;
    Ref<Image> m_flag;
    Ref<Text> m_kills;
    Ref<GameObject> m_crown;

    // Links the ranking's row both ways; nothing for none.
    void Set(TournamentPlayRankItem* playrankitem);
    void SetPlayer(bool option) { isPlayer = option; }
    // One more kill, credited to the row as well.
    void OnHit(bool player = false);
    void SetName(const std::string& value);

    // The name and kills as the row shows them.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int Score() const;
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }
    [[nodiscard]] const std::string& GetSource() const { return m_source; }
    [[nodiscard]] int GetKills() const { return nKills; }

private:
    Ref<TournamentPlayRankItem> m_playrankitem;
    std::string m_source;   // the skin of the model worn
    bool isPlayer = false;
    int nKills = 0;
};
