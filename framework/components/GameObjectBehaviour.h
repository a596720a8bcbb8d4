#pragma once
// Root of most of the game's components: caches its own scene object. Its set-up
// (OnCreated) runs at creation and again whenever a getter finds the cache empty.

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

class GameObjectBehaviour : public Behaviour {
public:
    // The component's own scene object; runs the set-up first when the cache is empty.
    GameObject* _GameObject();
    void OnCreated() override;

    Ref<GameObject> m_gameObject;
};
