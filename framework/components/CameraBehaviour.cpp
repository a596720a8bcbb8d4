#include "framework/components/CameraBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"

Camera* CameraBehaviour::Get() {
    if (!m_camera) m_camera = GetComponentInChildren<Camera>(true);
    return m_camera.Get();
}

REGISTER_COMPONENT(CameraBehaviour, TransformBehaviour);
