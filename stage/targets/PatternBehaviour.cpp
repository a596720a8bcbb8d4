#include "stage/targets/PatternBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/targets/HumanBehaviour.h"

void PatternBehaviour::OnCreated() {
    TransformBehaviour::OnCreated();
    m_humanbehaviour = GetComponent<HumanBehaviour>();
}

REGISTER_COMPONENT(PatternBehaviour, TransformBehaviour);
