/*
 * Adds the object's transform to the cached scene object. The work sits in the non-virtual
 * SetUpTransform, so a derived set-up can call it without running itself again.
 */
#include "framework/components/TransformBehaviour.h"

#include "platform/content/ComponentRegistry.h"

::Transform* TransformBehaviour::Transform() {
    if (!m_transform) OnCreated();
    return m_transform.Get();
}

void TransformBehaviour::OnCreated() { SetUpTransform(); }

void TransformBehaviour::SetUpTransform() {
    if (m_transform) return;
    GameObjectBehaviour::OnCreated();
    m_transform = &transform();
}

REGISTER_COMPONENT(TransformBehaviour, GameObjectBehaviour);
