/*
 * Builds the live weapon picture when the view opens and tears it down when it closes. ON makes
 * the view from its template and hands it the weapon; Load then creates the model, points the
 * model's own camera at a private texture and gives that camera to the picture found in OnCreated.
 * The gold counter and the upgrade view are put away in OnBegin and brought back in OnDestroyed.
 * The claim button acts only when the video's reward arrives, the close button at once, and both
 * end in the same step to the next stage.
 */
#include "meta/outcome/ViewRewardPickup.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneLevel.h"
#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/MainUI.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RawImage.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/level/RVName.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/weapons/WeaponMaterialSlot.h"

#include <algorithm>

namespace {

constexpr const char* kTemplate = "RewardPickup";

const bool resetThis [[maybe_unused]] = RunReset::Register([] { ViewRewardPickup::This.Reset(); });

// Every weapon-material slot of the model puts its shop materials on its first renderer.
void PutShopMaterials(::Transform& model) {
    for (WeaponMaterialSlot* slot : model.GetComponentsInChildren<WeaponMaterialSlot>(true)) {
        Renderer* renderer = slot->GetComponentInChildren<Renderer>(true);
        if (!renderer) continue;
        std::vector<Material*> materials = renderer->materials();
        // Materials pair up by index and the shorter list sets the count: with three materials and
        // two shop materials the third keeps its look. The renderer's entries are changed in
        // place, not replaced, and a null on either side skips just that pair.
        const size_t count = std::min(materials.size(), slot->shopMaterials.size());
        for (size_t i = 0; i < count; ++i) {
            const Material* shop = slot->shopMaterials[i].Get();
            if (!materials[i] || !shop) continue;
            materials[i]->CopyPropertiesFromMaterial(*shop);
            materials[i]->shader = shop->shader;
        }
    }
}

void NextStage() {
    // Without a running CGame the step is skipped.
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->NextStage(true);
}

}  // namespace

void ViewRewardPickup::ON(const std::shared_ptr<tagAsset>& asset) {
    if (!asset) return;
    if (!Resources::Load<GameObject>(kTemplate)) return;   // the missing template is logged by the load
    if (::Transform* made = MainUI::Create(kTemplate))
        if (ViewRewardPickup* view = made->GetComponent<ViewRewardPickup>()) view->Load(asset);
}

void ViewRewardPickup::funcON(Var wParam, Var) {
    // The type test comes before As, so a message carrying anything else opens nothing.
    if (wParam.Is<std::shared_ptr<tagAsset>>()) ON(wParam.As<std::shared_ptr<tagAsset>>());
}

void ViewRewardPickup::OFF() {
    if (ViewRewardPickup* view = This.Get()) view->Release();
}

void ViewRewardPickup::OnCreated() {
    Published::OnCreated();
    m_preview = GetComponentInChildren<RewardPreview>(true);
}

void ViewRewardPickup::OnBegin() {
    ViewBehaviour::OnBegin();
    InterfaceEventListener::Gold(false);
    ViewCombatUpgrade::OFF();
}

void ViewRewardPickup::OnDestroyed() {
    Published::OnDestroyed();
    const bool camp = CGame::IsCamp();
    // In the camp with the camp-coin test on, the camp-coin counter takes the gold counter's
    // place; in every other case the gold counter hidden by OnBegin comes back.
    if (camp && ABTest::MetaCoin) {
        InterfaceEventListener::Gold(false);
        InterfaceEventListener::MetaCoin(true);
    } else {
        InterfaceEventListener::Gold(true);
    }
    // The model is created without a parent, so it does not go with the view's own object and has
    // to be destroyed here.
    if (::Transform* model = m_model.Get()) LibraryBase::Destroy(&model->gameObject());
    // OnBegin closed the upgrade view wherever this view was opened, but it is reopened only in
    // the camp and only under its test.
    if (ABTest::Combat && camp) ViewCombatUpgrade::ON();
}

bool ViewRewardPickup::Load(const std::shared_ptr<tagAsset>& asset) {
    if (!asset) return false;
    m_asset = asset;
    // The main scene is made active before the create call, so the model is made while that scene
    // is the current one.
    LibraryBase::ActiveScene(SceneLevel::Main);
    ::Transform* model = LibraryBase::Create(Vector3(0.0f, kModelHeight, 0.0f), CAssets::GetPath(asset));
    m_model = model;
    if (model) {
        LibraryBase::SetLayer(model, LAYER::PREVIEW, true);
        // The template's texture is shared by every model of its kind: this view
        // renders into one of its own, so another picture of the same model is not drawn over.
        if (Camera* camera = model->GetComponentInChildren<Camera>(true)) {
            // The new target copies the shared one's size, depth and name, and is set before the
            // picture receives the camera, so Set already finds the private texture. A camera
            // without a target is left without one.
            if (const RenderTexture* shared = camera->targetTexture.Get())
                camera->targetTexture = RenderTexture::Create(shared->width(), shared->height(), shared->depth,
                                                              shared->name);
            if (RewardPreview* picture = m_preview.Get()) {
                picture->Set(camera);
                if (::RawImage* raw = picture->RawImage()) raw->material.Reset();
            }
            // Zero alpha with a solid-colour clear leaves the area around the weapon transparent,
            // so the picture shows no background box.
            camera->backgroundColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
            camera->clearFlags = CameraClearFlags::SolidColor;
        }
        if (Collider* collider = model->GetComponentInChildren<Collider>(true))
            collider->transform().localRotation = Rotation::Identity();
        PutShopMaterials(*model);
    }
    // The mark is written when the weapon is shown, whether it is then claimed or left. It is
    // reached even when no model could be made.
    PlayerPrefs::SetInt("Assets.New." + asset->id, 1);
    return true;
}

// --- the buttons ----------------------------------------------------------------------

bool ButtonRewardPickupClaim::ONCLICK() {
    // The click itself grants nothing and does not leave the view; both happen in funcReward.
    TessellonEventListener::Ad(RVName::Gift_Claim, Callback(this, &ButtonRewardPickupClaim::funcReward));
    return true;
}

void ButtonRewardPickupClaim::funcReward(Var, Var) {
    ViewRewardPickup* view = GetComponentInParent<ViewRewardPickup>(true);
    // The view is looked up when the reward arrives, not at the click. If it is not found, nothing
    // is granted and the stage does not change.
    if (!view) return;
    if (const std::shared_ptr<tagAsset>& asset = view->GetAsset()) {
        // Ownership is stored first, so it holds even when there is no catalogue to make the
        // weapon current. A view without a weapon skips the grant but still goes on to the next
        // stage.
        PlayerPrefs::SetInt("Assets.Purchase." + asset->id, 1);
        if (ApplicationBehaviourBase::This)
            if (CAssets* catalogue = ApplicationBehaviourBase::This->Assets.Get()) catalogue->SetRifle(asset);
        PlayerBehaviour::Equip(asset);
    }
    NextStage();
}

bool ButtonRewardPickupClose::ONCLICK() {
    NextStage();
    return true;
}

REGISTER_COMPONENT(ViewRewardPickup, ViewBehaviour);
REGISTER_COMPONENT(ButtonRewardPickupClaim, ButtonBehaviour);
REGISTER_COMPONENT(ButtonRewardPickupClose, ButtonBehaviour);
