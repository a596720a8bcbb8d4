#include "stage/targets/HumanNavmeshBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "stage/targets/HumanBehaviour.h"

#include <limits>

void HumanNavmeshBehaviour::OnCreated() {
    if (m_transform) return;
    NavmeshBehaviour::OnCreated();
    if (!m_human) m_human = GetComponentInParent<HumanBehaviour>(true);
    if (HumanBehaviour* human = m_human.Get()) human->Set(this);
}

void HumanNavmeshBehaviour::Arrive() {
    isMove = false;
    NavmeshBehaviour::Arrive();
}

Vector3 HumanNavmeshBehaviour::GetDestination() const {
    if (NavMeshAgent* agent = Agent()) return agent->destination();
    return Vector3(std::numeric_limits<float>::infinity());
}

REGISTER_COMPONENT(HumanNavmeshBehaviour, NavmeshBehaviour, FIELD(HumanNavmeshBehaviour, m_human));
