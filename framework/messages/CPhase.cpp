/*
 * Keeps at most one phase held at a time, ending the old one before adding the next.
 */
#include "framework/messages/CPhase.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"

PhaseBehaviour* CPhase::ON(const std::string& typeName) {
    if (typeName.empty()) return nullptr;
    // An unknown class name still ends the running phase; only an empty name leaves it alone.
    Reset();
    Component* made = gameObject().AddComponent(typeName);
    m_behaviour = dynamic_cast<PhaseBehaviour*>(made);
    return m_behaviour.Get();
}

void CPhase::Reset() {
    if (!m_behaviour) return;
    m_behaviour->Close();
    LibraryBase::Destroy(m_behaviour.Get());
    m_behaviour.Reset();
}

REGISTER_COMPONENT(PhaseBehaviour, FrameworkBehaviour);
REGISTER_COMPONENT(CPhase, FrameworkBehaviour);
