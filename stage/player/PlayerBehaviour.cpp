#include "stage/player/PlayerBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/ASSET_TYPE.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/powerups/MinigunBehaviour.h"
#include "stage/powerups/SnipingPointPivot.h"
#include "stage/targets/WildBalanceController.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <algorithm>

void PlayerBehaviour::OnCreated() {
    if (m_transform) return;
    Published::OnCreated();
    m_animator = GetComponentInChildren<Animator>();
    m_weapon = GetComponentInChildren<WeaponBehaviour>();
    m_pivot = GetComponentInChildren<SnipingPointPivot>();
    if (nLife == 0) {
        if (CGame::IsHardLevel()) nLife = 16;
        else if (ABTest::Combat && CGame::AllowCombat()) nLife = 5;
        else nLife = 8;
    }
    // Kept against the parent: a rig that rides on the camera comes back to its
    // place in the view, wherever the camera has gone; for a rig at the scene root
    // this is its world pose.
    vDefaultPosition = static_cast<Vector3>(m_transform->localPosition);
    vDefaultRotation = static_cast<Quaternion>(m_transform->localRotation);
}

void PlayerBehaviour::OnBegin() {
    InterfaceEventListener::SetDefaultBullets2(Lifes());
    if (fLifeMax == 0.0f) Initialize();
}

void PlayerBehaviour::Initialize() {
    float life = 3.0f;
    if (const WildBalanceController* balance = WildBalanceController::Get()) {
        life = balance->GetPlayerLife();
    } else {
        const int level = PlayerPrefs::GetInt("LifeUp.Level", 0);
        if (level >= 2) life += 0.2f * static_cast<float>(level - 1);
    }
    fLife = fLifeMax = life;
}

float PlayerBehaviour::GetLifeNormalize() {
    PlayerBehaviour* rig = This.Get();
    if (!rig) return 0.0f;
    if (rig->fLifeMax == 0.0f) rig->Initialize();
    return LibraryBase::Divide(rig->fLife, rig->fLifeMax);
}

void PlayerBehaviour::OnHit(float value) {
    if (value <= 0.0f) return;
    fLife = std::max(fLife - value, 0.0f);
}

void PlayerBehaviour::Shoot() {
    if (!ABTest::Bullets && !ABTest::Combat) return;
    if (!CGame::IsNormal() && !CGame::IsChellange() && !CGame::IsHardLevel()) return;
    --nLife;
    ShowBullets();
    // In the combat variant running dry is no loss.
    if (Lifes() <= 0 && !ABTest::Combat)
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->Failed();
}

void PlayerBehaviour::ShowBullets() {
    if (ABTest::Bullets) InterfaceEventListener::Bullets(Lifes(), true);
    else if (ABTest::Combat && CGame::AllowCombat()) InterfaceEventListener::CombatBullets(Lifes());
}

void PlayerBehaviour::funcReloadCommit(Var wParam, Var) {
    PlayerBehaviour* rig = This.Get();
    if (!rig || !wParam.Is<int>()) return;
    rig->nLife += wParam.As<int>();
    ShowBullets();
}

void PlayerBehaviour::Hide() {
    if (SnipingPointPivot* pivot = m_pivot.Get()) pivot->Hide();
}

bool PlayerBehaviour::IsMinigun() {
    const PlayerBehaviour* rig = This.Get();
    SnipingPointPivot* pivot = rig ? rig->m_pivot.Get() : nullptr;
    if (!pivot) return false;
    if (MessageQueue::Is(Callback(pivot, &SnipingPointPivot::funcChangeMinigunAndShow))) return true;
    MinigunBehaviour* minigun = pivot->Minigun();
    if (!minigun || !minigun->gameObject().activeInHierarchy()) return false;
    // Between the swap and the start of the fire the minigun is already in hand.
    return minigun->GetTime() > 0.0f || MessageQueue::Is(Callback(minigun, &MinigunBehaviour::funcFirestart));
}

void PlayerBehaviour::Active() { LibraryBase::Active(&gameObject()); }

void PlayerBehaviour::Inactive() { LibraryBase::Inactive(&gameObject()); }

void PlayerBehaviour::funcInactive(Var, Var) { Inactive(); }

void PlayerBehaviour::Scope() {
    if (Animator* animator = m_animator.Get()) animator->Play("Zoom");
}

void PlayerBehaviour::RestoreTransform() {
    ::Transform* own = Transform();
    own->localPosition = vDefaultPosition;
    own->localRotation = vDefaultRotation;
}

int PlayerBehaviour::Lifes() {
    const PlayerBehaviour* rig = This.Get();
    return rig ? rig->nLife : 0;
}

void PlayerBehaviour::Fire() {
    if (PlayerBehaviour* rig = This.Get()) --rig->nLife;
}

WeaponBehaviour* PlayerBehaviour::Weapon() {
    const PlayerBehaviour* rig = This.Get();
    return rig ? rig->m_weapon.Get() : nullptr;
}

void PlayerBehaviour::Equip(const std::shared_ptr<tagAsset>& asset) {
    if (!asset) return;
    if (asset->type == ASSET_TYPE::SCOPE) EquipScope(asset);
    else EquipRifle(asset);
}

void PlayerBehaviour::EquipScope(const std::shared_ptr<tagAsset>& asset) {
    PlayerBehaviour* rig = This.Get();
    if (!asset || !rig) return;
    if (WeaponBehaviour* weapon = rig->GetComponentInChildren<WeaponBehaviour>()) weapon->EquipScope(asset);
}

void PlayerBehaviour::EquipRifle(const std::shared_ptr<tagAsset>& asset) {
    PlayerBehaviour* rig = This.Get();
    if (!asset || !rig) return;
    ::Transform* parent = rig->Transform();
    if (WeaponBehaviour* old = rig->GetComponentInChildren<WeaponBehaviour>()) {
        parent = old->transform().parent();
        // Out of the lookups at once, so a second equip in the same frame replaces
        // the new model rather than this one; the object goes at the end of the frame.
        LibraryBase::Inactive(&old->gameObject());
        LibraryBase::Destroy(&old->gameObject());
    }
    rig->m_weapon.Reset();
    ::Transform* model = WeaponBehaviour::CreateModel(parent, asset);
    WeaponBehaviour* weapon = model ? model->gameObject().GetComponentInChildren<WeaponBehaviour>() : nullptr;
    if (!weapon) return;
    rig->m_weapon = weapon;
    weapon->m_asset = asset;
    ::Transform& place = weapon->transform();
    place.localPosition = Vector3(0.0f);
    place.localRotation = Rotation::Identity();
    place.localScale = Vector3(1.0f);
    // Shop display templates carry a spinner and a camera of their own. (The engine
    // has no light component, so there are no lights to take off.)
    WeaponBehaviour::StripDisplay(weapon->gameObject());
    rig->m_animator = weapon->GetComponentInChildren<Animator>();
}

REGISTER_COMPONENT(PlayerBehaviour, TransformBehaviour, FIELD(PlayerBehaviour, nLife));
