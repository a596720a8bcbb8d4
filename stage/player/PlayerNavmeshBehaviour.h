#pragma once
// The avatar's navigation agent: a child of the avatar that leaves for the scene root
// at the first frame. While a run lasts (its object active) the avatar follows it:
// the avatar takes the agent's position and turn every frame.

#include "framework/components/NavmeshBehaviour.h"

class PlayerCharacterBehaviour;

class PlayerNavmeshBehaviour : public NavmeshBehaviour {
public:
    Ref<PlayerCharacterBehaviour> m_playercharacterbehaviour;

    // The base set-up, then the avatar among the parents takes this agent.
    void OnCreated() override;

protected:
    void OnBegin() override;
    void Tick() override;
};

// The marker of the avatar's neck, where the sniper camera goes at a position.
class NeckBehaviour : public TransformBehaviour {};
