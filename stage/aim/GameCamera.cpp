/*
 * Sets up the level's camera rig in two steps and then answers questions about it. OnCreated
 * publishes the rig and finds the pivot's rotation tween; OnBegin sets the wide end of the zoom
 * and puts in the neutral parent. The static getters go through the shared This and give null
 * without a rig, so callers test the pointer they get.
 */
#include "stage/aim/GameCamera.h"

#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/aim/PlayerController.h"

void GameCamera::OnCreated() {
    Published::OnCreated();
    // Without a pivot translate m_pivot_rotation stays empty, and IsAction then skips it.
    if (TranslateBehaviour* translate = m_pivot_translate.Get())
        m_pivot_rotation = translate->gameObject().GetComponentInChildren<RotationBehaviour>();
    if (CameraBehaviour* snipe = m_snipecamera.Get())
        if (::Camera* camera = snipe->Get()) camera->SetEnabled(true);
}

void GameCamera::OnBegin() {
    CameraBehaviour::OnBegin();
    if (PlayerController* controller = PlayerController::Get())
        if (::Camera* camera = CameraBehaviour::Get()) camera->fieldOfView = controller->GetRangeZoom().max;
    Initialize();
}

// Each call adds one more parent, so it belongs in OnBegin alone.
void GameCamera::Initialize() {
    ::Transform* raw = m_rawcamera_transform.Get();
    if (!raw) return;
    GameObject& neutral = GameObject::Create(raw->gameObject().name + " Parent");
    ::Transform& frame = neutral.transform();
    // Parented first, since the local position copied below is relative to the raw camera's own
    // parent.
    frame.SetParent(raw->parent(), false);
    frame.localPosition = static_cast<Vector3>(raw->localPosition);
    frame.SetRotation(Rotation::Identity());
    frame.localScale = Vector3(1.0f);
    // True keeps the camera's place and turn in the world, so its local rotation now holds its
    // whole turn.
    raw->SetParent(&frame, true);
}

GameObject* GameCamera::Blend() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_blend.Get() : nullptr;
}

bool GameCamera::IsScope() {
    CameraBehaviour* snipe = m_snipecamera.Get();
    if (!snipe) return false;
    return snipe->FieldOfView().Value() < 40.0f;
}

bool GameCamera::IsAction(bool includeFieldOfView) {
    if (includeFieldOfView && m_fieldOfView && m_fieldOfView->IsAction()) return true;
    if (m_pivot_translate && m_pivot_translate->IsAction()) return true;
    if (m_pivot_rotation && m_pivot_rotation->IsAction()) return true;
    return CameraBehaviour::IsAction();
}

void GameCamera::AimLock(Vector3 point) {
    m_vAimLock = point;
    m_fAimLockTIme = 0.5f;
}

CameraBehaviour* GameCamera::GetSnipeCamera() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_snipecamera.Get() : nullptr;
}

::Transform* GameCamera::GetPivot() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_pivot.Get() : nullptr;
}

TranslateBehaviour* GameCamera::GetPivotTranslate() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_pivot_translate.Get() : nullptr;
}

RotationBehaviour* GameCamera::GetPivotRotation() {
    const GameCamera* rig = This.Get();
    return rig ? rig->m_pivot_rotation.Get() : nullptr;
}

// m_pivot_rotation is not listed, because OnCreated looks it up.
REGISTER_COMPONENT(GameCamera, CameraBehaviour, FIELD(GameCamera, m_blend), FIELD(GameCamera, m_weaponPosition),
                   FIELD(GameCamera, m_snipecamera), FIELD(GameCamera, m_pivot),
                   FIELD(GameCamera, m_pivot_translate), FIELD(GameCamera, m_snipe_rotation));
