#pragma once
// Fights for a human: the component added to a human's fighting copy.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class HumanBehaviour;

class CombatBehaviour : public TransformBehaviour {
public:
    Ref<HumanBehaviour> m_human;   // the fighting human, found at creation

    void OnCreated() override;
    // The boss was hit while this copy fights for it (message callback).
    void funcBossHit(Var wParam, Var lParam);
};
