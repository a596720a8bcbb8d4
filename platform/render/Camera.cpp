#include "platform/render/Camera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

Camera* Camera::main() {
    for (GameObject* tagged : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : tagged->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

REGISTER_COMPONENT(Camera, Behaviour, FIELD(Camera, fieldOfView), FIELD(Camera, nearClipPlane),
                   FIELD(Camera, farClipPlane), FIELD(Camera, depth));
