/*
 * Finds the UI rectangle by a checked cast of the object's transform. On a plain transform the
 * cast gives null, so the cache stays empty and the next request tries again.
 */
#include "framework/components/RectTransformBehaviour.h"

#include "platform/content/ComponentRegistry.h"

RectTransform* RectTransformBehaviour::Transform() {
    if (!m_transform && !isSettingUp) {
        isSettingUp = true;
        OnCreated();
        isSettingUp = false;
    }
    return m_transform.Get();
}

void RectTransformBehaviour::OnCreated() {
    if (m_transform) return;
    GameObjectBehaviour::OnCreated();
    m_transform = dynamic_cast<RectTransform*>(&transform());
}

REGISTER_COMPONENT(RectTransformBehaviour, GameObjectBehaviour);
