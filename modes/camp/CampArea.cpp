/*
 * Collects the structures below one object and puts pay markers on the first few uncollected ones.
 * OnCreated gathers them and links the lock back to the area, which is how the lock and the camp's
 * reveal reach StickCreate later.
 */
#include "modes/camp/CampArea.h"

#include "framework/messages/MessageQueue.h"
#include "modes/camp/CampAreaLock.h"
#include "modes/camp/CampCamera.h"
#include "modes/camp/CampStructure.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void CampArea::StickCreate(bool allowFocus) {
    int n = nOffered;
    for (size_t i = 0; i < Structures.size() && n > 0; ++i) {
        CampStructure* structure = Structures[i].Get();
        // Skipped structures advance i but not n. With the first one collected, the offers fall on
        // indexes 1, 2 and 3, and index 3 alone meets both i >= 3 and n == 1.
        if (!structure || structure->IsCollected()) continue;
        structure->StickCreate();
        if (allowFocus)
            if (CampCamera* camera = CampCamera::GetCampCamera())
                MessageQueue::ON(Callback(camera, &CampCamera::funcFocus),
                                 Var::Box(structure->gameObject().transform().position()), {}, 1.0f);
        // Once an earlier structure is built, the third one offered asks for a video.
        structure->ShowAd(i >= static_cast<size_t>(nOffered) && n == 1);
        structure->StickRefresh();
        --n;
    }
}

void CampArea::OnCreated() {
    Behaviour::OnCreated();
    Structures.clear();
    for (CampStructure* structure : GetComponentsInChildren<CampStructure>(true)) Structures.emplace_back(structure);
    if (GameObject* lock = m_lock.Get())
        if (CampAreaLock* found = lock->GetComponent<CampAreaLock>()) found->m_area = this;
}

void CampArea::OnBegin() {
    Behaviour::OnBegin();
    const GameObject* lock = m_lock.Get();
    // A lock that is missing or inactive in the hierarchy counts as open.
    if (!lock || !lock->activeInHierarchy()) StickCreate(false);
}

REGISTER_COMPONENT(CampArea, Behaviour, FIELD(CampArea, m_lock));
