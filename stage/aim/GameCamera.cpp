#include "stage/aim/GameCamera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

GameObject* GameCamera::Blend() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_blend.Get() : nullptr;
}

void GameCamera::AimLock(Vector3 point) {
    m_vAimLock = point;
    m_fAimLockTIme = 0.5f;
}

REGISTER_COMPONENT(GameCamera, CameraBehaviour, FIELD(GameCamera, m_blend));
