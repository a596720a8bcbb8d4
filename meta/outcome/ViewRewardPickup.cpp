#include "meta/outcome/ViewRewardPickup.h"

#include "framework/data/tagAsset.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {
constexpr const char* kTemplate = "RewardPickup";
}  // namespace

void ViewRewardPickup::ON(const std::shared_ptr<tagAsset>& asset) {
    if (!asset) return;
    if (!Resources::Load<GameObject>(kTemplate)) return;   // the missing template is logged by the load
    if (::Transform* made = MainUI::Create(kTemplate))
        if (ViewRewardPickup* view = made->GetComponent<ViewRewardPickup>()) {
            view->m_asset = asset;
            PlayerPrefs::SetInt("Assets.New." + asset->id, 1);
        }
}

void ViewRewardPickup::funcON(Var wParam, Var) {
    if (wParam.Is<std::shared_ptr<tagAsset>>()) ON(wParam.As<std::shared_ptr<tagAsset>>());
}

void ViewRewardPickup::OFF() {
    if (ViewRewardPickup* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewRewardPickup, ViewBehaviour);
