#pragma once
// One shooter of a tournament scene: the player's own or a computer one, shown with
// its name, flag, kills and a crown for the leader.

#include "framework/components/TransformBehaviour.h"

#include <string>

class Image;
class Text;

class TournamentEntryerBehaviour : public TransformBehaviour {
public:
    Ref<Text> m_name;
    Ref<Image> m_flag;
    Ref<Text> m_kills;
    Ref<GameObject> m_crown;
    std::string m_source;   // the skin of the model worn
    int nKills = 0;         // kills in this match
    bool isPlayer = false;

    [[nodiscard]] int Score() const { return nKills; }
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }
};
