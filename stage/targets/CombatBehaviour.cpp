#include "stage/targets/CombatBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/targets/HumanBehaviour.h"

void CombatBehaviour::OnCreated() {
    TransformBehaviour::OnCreated();
    if (!m_human) m_human = GetComponentInChildren<HumanBehaviour>();
}

void CombatBehaviour::funcBossHit(Var, Var) {}

REGISTER_COMPONENT(CombatBehaviour, TransformBehaviour);
