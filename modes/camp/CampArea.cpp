#include "modes/camp/CampArea.h"

#include "modes/camp/CampAreaLock.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void CampArea::StickCreate(bool) {}

void CampArea::OnCreated() {
    Behaviour::OnCreated();
    if (GameObject* lock = m_lock.Get())
        if (CampAreaLock* found = lock->GetComponent<CampAreaLock>()) found->m_area = this;
}

REGISTER_COMPONENT(CampArea, Behaviour, FIELD(CampArea, m_lock));
