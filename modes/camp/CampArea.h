#pragma once
// One area of the camp and the structures it holds. It offers pay markers on its
// first three unbuilt structures, in hierarchy order, at its start (when no closed
// lock holds it), when its lock opens and after every build.

#include "platform/scene/Behaviour.h"

#include <vector>

class CampStructure;
class GameObject;

class CampArea : public Behaviour {
public:
    std::vector<Ref<CampStructure>> Structures;   // every structure below it, in hierarchy order
    Ref<GameObject> m_lock;                       // the lock's object; optional

    // How many unbuilt structures carry markers at a time.
    static constexpr int nOffered = 3;

    // Offers the markers; with allowFocus the camp camera glances at each offered one.
    void StickCreate(bool allowFocus = false);

protected:
    void OnCreated() override;
    void OnBegin() override;
};
