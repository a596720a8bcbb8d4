/*
 * Fills the cached scene object once, either at creation or lazily from the getter, and registers
 * the component.
 */
#include "framework/components/GameObjectBehaviour.h"

#include "platform/content/ComponentRegistry.h"

GameObject* GameObjectBehaviour::_GameObject() {
    if (!m_gameObject) OnCreated();
    return m_gameObject.Get();
}

void GameObjectBehaviour::OnCreated() {
    if (!m_gameObject) m_gameObject = &gameObject();
}

REGISTER_COMPONENT(GameObjectBehaviour, Behaviour);
