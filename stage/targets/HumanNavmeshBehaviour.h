#pragma once
// The navigation agent that carries a human from one spot to another.

#include "framework/components/NavmeshBehaviour.h"

class HumanBehaviour;

class HumanNavmeshBehaviour : public NavmeshBehaviour {
public:
    Ref<HumanBehaviour> m_human;   // the human this agent belongs to: the first one above it at creation

    // Hides the object as every agent does, then tells its human about it.
    void OnCreated() override;
    void Arrive() override;
    // A run is under way.
    [[nodiscard]] bool IsMove() const { return isMove; }
    // Where the agent is going; infinite without an agent on the mesh.
    [[nodiscard]] Vector3 GetDestination() const;

    bool isMove = false;
};
