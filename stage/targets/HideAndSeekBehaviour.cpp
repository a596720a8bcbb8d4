#include "stage/targets/HideAndSeekBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/targets/HumanBehaviour.h"

void HideAndSeekBehaviour::OnCreated() {
    TransformBehaviour::OnCreated();
    m_humanbehaviour = GetComponentInChildren<HumanBehaviour>();
}

HumanBehaviour* HideAndSeekBehaviour::ON(bool, bool) { return nullptr; }

REGISTER_COMPONENT(HideAndSeekBehaviour, TransformBehaviour);
