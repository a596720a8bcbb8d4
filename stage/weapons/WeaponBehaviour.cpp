/*
 * Builds models from catalogue entries, finds the marker parts below a weapon and swaps its scope.
 * OnCreated looks up the mount and the current scope, which EquipScope depends on, so a scope can
 * be fitted only after creation. EquipScope makes the new model with CreateModel and cleans it
 * with StripDisplay.
 */
#include "stage/weapons/WeaponBehaviour.h"

#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/weapons/MuzzleBehaviour.h"
#include "stage/weapons/Rotation.h"
#include "stage/weapons/ScopeBehaviour.h"
#include "stage/weapons/ScopeEquipPoint.h"

void WeaponBehaviour::OnCreated() {
    // Only a weapon with a PlayerBehaviour above it is published, so models shown elsewhere do not
    // take over `This`.
    if (GetComponentInParent<PlayerBehaviour>(true)) Publish(this);
    TransformBehaviour::OnCreated();
    m_muzzle = GetComponentInChildren<MuzzleBehaviour>();
    m_scope = GetComponentInChildren<ScopeBehaviour>();
    m_scope_equip_point = GetComponentInChildren<ScopeEquipPoint>();
}

void WeaponBehaviour::OnDestroyed() {
    Withdraw(this);
    TransformBehaviour::OnDestroyed();
}

::Transform* WeaponBehaviour::CreateModel(::Transform* parent, const std::shared_ptr<tagAsset>& asset) {
    const std::string path = CAssets::GetPath(asset);
    if (path.empty()) return nullptr;
    return LibraryBase::Create(parent, path);
}

void WeaponBehaviour::EquipScope(const std::shared_ptr<tagAsset>& asset) {
    ScopeEquipPoint* mount = m_scope_equip_point.Get();
    if (!asset || !mount) return;
    if (ScopeBehaviour* old = m_scope.Get()) {
        // Out of the lookups at once; the object itself goes at the end of the frame.
        LibraryBase::Inactive(&old->gameObject());
        LibraryBase::Destroy(&old->gameObject());
    }
    // Cleared before the new model is made: if the template is missing or holds no ScopeBehaviour,
    // the weapon is left with no scope.
    m_scope.Reset();
    ::Transform* model = CreateModel(mount->Transform(), asset);
    if (!model) return;
    ScopeBehaviour* scope = model->gameObject().GetComponentInChildren<ScopeBehaviour>();
    if (!scope) return;
    m_scope = scope;
    ::Transform& place = scope->transform();
    // Seats the scope exactly on its parent. When the ScopeBehaviour sits below the model's root,
    // the root keeps the layout of its template.
    place.localPosition = Vector3(0.0f);
    place.localRotation = Rotation::Identity();
    place.localScale = Vector3(1.0f);
    StripDisplay(scope->gameObject());
}

void WeaponBehaviour::StripDisplay(GameObject& root) {
    for (weapons::Rotation* spinner : root.GetComponentsInChildren<weapons::Rotation>(true)) {
        // Destruction waits for the end of the frame, so without this the spinner could still turn
        // the model once more.
        spinner->SetEnabled(false);
        LibraryBase::Destroy(spinner);
    }
    for (Camera* camera : root.GetComponentsInChildren<Camera>(true)) {
        // Likewise, a camera left on could still draw in this frame.
        camera->SetEnabled(false);
        LibraryBase::Destroy(camera);
    }
}

REGISTER_COMPONENT(WeaponBehaviour, TransformBehaviour);
