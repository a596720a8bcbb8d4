#pragma once
// One area of the camp. At its creation it tells its lock which area the lock closes.

#include "platform/scene/Behaviour.h"

class GameObject;

class CampArea : public Behaviour {
public:
    Ref<GameObject> m_lock;   // the lock's object; optional

    // Offers the pay markers of the area's next structures (none yet).
    void StickCreate(bool allowFocus = false);

protected:
    void OnCreated() override;
};
