#pragma once
// One place of the tournament's podium: the contestant holding its rank in the live
// ranking, with its model, flag, name, kills and the gold of the place. A place
// without a matching row keeps its template content.

#include "framework/components/TransformBehaviour.h"

#include <string>

class Animator;
class Image;
class Text;

class TournamentEntryerRank : public TransformBehaviour {
public:
    int nRank = 1;              // the place shown
    Ref<GameObject> m_arrow;    // marks the player's place
    Ref<Image> m_flag;
    Ref<Text> m_name;
    Ref<Text> m_reward;         // the gold of the place, on the podium
    Ref<Text> m_kills;

    // Dresses the place in the skin's tournament model (on the preview layer, with the
    // old model's scale and animation controller); a missing model template leaves the
    // old model. Weapon mounts of the place are always hidden.
    void Change(const std::string& source);

protected:
    void OnCreated() override;

private:
    Ref<Animator> m_animator;
    bool created = false;
};
