/*
 * Holds the buttons of the shop page: the tabs and the arrows pass the press on to ViewShop, while
 * the equip button does its own work. For a weapon, ONCLICK decides between equipping at once,
 * asking for a video and doing nothing; the first two meet in funcReward, which records the
 * purchase, equips the weapon and closes the shop. On the other tab the selected character icon
 * equips itself and the shop stays open.
 */
#include "meta/shop/Module.Shop.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewNotOnline.h"
#include "meta/shop/ShopCharacterIcon.h"
#include "meta/shop/ViewShop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"

namespace Module::Shop {

void ButtonShopTab::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_image = GetComponent<::Image>();
    m_view = GetComponentInParent<ViewShop>(true);
    // Comes after the image is fetched, because Highlight does nothing without it.
    Highlight(0.0f);
}

bool ButtonShopTab::ONCLICK() {
    if (ViewShop* shop = m_view.Get()) shop->Tab(this, nCategory, true);
    return true;
}

void ButtonShopTab::Active() { Highlight(1.0f); }
void ButtonShopTab::Inactive() { Highlight(0.0f); }

void ButtonShopTab::Highlight(float alpha) {
    // Changes just the alpha, so the image keeps its tint.
    if (::Image* image = m_image.Get()) image->color.a = alpha;
}

void ButtonExplore::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_view = GetComponentInParent<ViewShop>(true);
}

bool ButtonExplore::ONCLICK() {
    if (ViewShop* shop = m_view.Get()) shop->Explore(value, false);
    return true;
}

ViewShop* ButtonEquip::Shop() {
    // The inherited m_view may be empty or hold another kind of view; the parents are searched in
    // that case.
    if (auto* shop = dynamic_cast<ViewShop*>(m_view.Get())) return shop;
    return GetComponentInParent<ViewShop>(true);
}

bool ButtonEquip::ONCLICK() {
    ViewShop* shop = Shop();
    if (!shop) return true;
    if (!shop->IsWeaponTab()) {
        if (ShopCharacterIcon* icon = ShopCharacterIcon::GetPre()) icon->Equip();
        return true;
    }
    const std::shared_ptr<tagAsset> weapon = shop->Shown();
    if (!weapon) return true;
    // Owned weapons are always equipped; the others follow the same rules (and level
    // number) as the buttons the page shows, so a shown unlock button always acts.
    const bool owned = PlayerPrefs::GetInt("Assets.Purchase." + weapon->id, 0) != 0 || shop->IsPurchased(weapon);
    // These weapons need no video, so the reward handler is called directly with empty arguments.
    if (owned || weapon->unlock_level == 0) {
        funcReward({}, {});
        return true;
    }
    // A weapon that may not be bought yet leaves the shop open and unchanged.
    if (!shop->AllowBuy(weapon)) return true;
    if (Platform::IsInternet()) TessellonEventListener::Ad("Skin_Store", Callback(this, &ButtonEquip::funcReward));
    else ViewNotOnline::ON();
    return true;
}

void ButtonEquip::funcReward(Var, Var) {
    // Everything is looked up afresh, since the shop may have changed while the video ran. If
    // something is missing, nothing is bought and the view still closes.
    ViewShop* shop = Shop();
    ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    CAssets* assets = application ? application->Assets.Get() : nullptr;
    if (shop && assets && shop->IsWeaponTab()) {
        if (const std::shared_ptr<tagAsset> weapon = shop->Shown()) {
            CAssets::Purchase(weapon);
            // Scopes have their own slot; other weapon types go into the rifle slot.
            if (weapon->type == ASSET_TYPE::SCOPE) assets->SetScope(weapon);
            else assets->SetRifle(weapon);
            PlayerBehaviour::Equip(weapon);
            // Told last, when the new weapon is already set in the assets and on the player.
            if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::This.Get()) avatar->OnChangeWeapon();
        }
    }
    Close();
}

void ButtonEquip::Close() {
    // Filled first so that the inherited close has a view to work with. The base ONCLICK is named
    // explicitly, because this class's own would start the equip path again.
    if (!m_view) m_view = Shop();
    ButtonClose::ONCLICK();
}

void ButtonEquip::Tick() {
    // Goes to Close rather than ONCLICK, so leaving with Escape equips nothing.
    if (gameObject().activeInHierarchy() && Input::GetKeyUp(KeyCode::Escape)) Close();
}

}  // namespace Module::Shop

REGISTER_COMPONENT_NAMED(ModuleShopButtonShopTab, Module::Shop::ButtonShopTab, "Module.Shop.ButtonShopTab", ButtonBehaviour,
                         FIELD(Module::Shop::ButtonShopTab, nCategory));
REGISTER_COMPONENT_NAMED(ModuleShopButtonExplore, Module::Shop::ButtonExplore, "Module.Shop.ButtonExplore", ButtonBehaviour,
                         FIELD(Module::Shop::ButtonExplore, value));
REGISTER_COMPONENT_NAMED(ModuleShopButtonEquip, Module::Shop::ButtonEquip, "Module.Shop.ButtonEquip", ButtonClose);
