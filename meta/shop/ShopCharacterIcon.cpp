/*
 * Keeps one skin selected and one equipped across the icons through two shared static references,
 * so a newly chosen icon can switch off the mark of the one before it. A tap only moves the
 * selection; equipping writes the skin to PlayerPrefs, moves the mark, re-dresses the wearer and
 * then updates the shop's buttons. The stored name is the source of truth: IsEquip() compares
 * against it and not against pre_equip.
 */
#include "meta/shop/ShopCharacterIcon.h"

#include "meta/shop/Module.Shop.h"
#include "meta/shop/ViewShop.h"
#include "modes/camp/CampPlayerController.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"

namespace {

// Static references outlive the icons they point to, so both are emptied through RunReset.
const bool resetIcons [[maybe_unused]] = RunReset::Register([] {
    ShopCharacterIcon::pre_icon.Reset();
    ShopCharacterIcon::pre_equip.Reset();
});

void Show(GameObject* object, bool option) {
    if (object) object->SetActive(option);
}

}  // namespace

std::string ShopCharacterIcon::Equipped() {
    const std::string stored = PlayerPrefs::GetString("Character", "");
    return stored.empty() ? "Default" : stored;
}

bool ShopCharacterIcon::IsEquip() const { return source == Equipped(); }

// The icon of the stored skin selects and equips itself on activation. That fills pre_icon and
// pre_equip, which later taps need to find the marks they must hide.
void ShopCharacterIcon::OnActivated() {
    ButtonBehaviour::OnActivated();
    if (IsEquip()) {
        ONCLICK();
        Equip();
    }
    Show(m_lock.Get(), false);
}

bool ShopCharacterIcon::ONCLICK() {
    if (ShopCharacterIcon* previous = pre_icon.Get(); previous && previous != this) Show(previous->m_select.Get(), false);
    Show(m_select.Get(), true);
    pre_icon = this;
    Refresh();
    return true;
}

bool ShopCharacterIcon::Equip() {
    funcReward({}, {});
    return true;
}

void ShopCharacterIcon::funcReward(Var, Var) {
    if (ShopCharacterIcon* previous = pre_equip.Get(); previous && previous != this) Show(previous->m_equip.Get(), false);
    if (::Image* image = m_image.Get()) image->material.Reset();
    Show(m_lock.Get(), false);
    PlayerPrefs::SetInt("Assets.Character.Purchase." + source, 1);
    // Must come before Redress() and Refresh(): the wearer takes the stored skin, and IsEquip()
    // reads it to hide the use button.
    PlayerPrefs::SetString("Character", source);
    Show(m_equip.Get(), true);
    pre_equip = this;
    Redress();
    if (ViewShop* shop = ViewShop::This.Get()) shop->SetUseButton(true);
    Refresh();
}

void ShopCharacterIcon::Redress() {
    if (!ViewShop::InCamp()) {
        if (auto* tournament = dynamic_cast<TournamentBehaviour*>(StageBehaviour::Get())) tournament->OnCharacterChange();
        else if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::This.Get()) avatar->OnChange();
        return;
    }
    if (CampPlayerController* camp = CampPlayerController::Get()) camp->OnChange();
}

void ShopCharacterIcon::Refresh() {
    ViewShop* shop = GetComponentInParent<ViewShop>(true);
    if (!shop) return;
    GameObject* claim = shop->m_claim ? &shop->m_claim->gameObject() : nullptr;
    if (IsEquip()) {
        Show(claim, false);
        Show(shop->m_buy.Get(), false);
    } else {
        Show(claim, false);
        Show(shop->m_buy.Get(), true);
        shop->SetUseButton(true);
    }
    // Drops a grey material that a weapon page may have left on the shared button.
    shop->BuyButtonNotGrayscale(true);
}

REGISTER_COMPONENT(ShopCharacterIcon, ButtonBehaviour, FIELD(ShopCharacterIcon, source), FIELD(ShopCharacterIcon, m_image),
                   FIELD(ShopCharacterIcon, m_select), FIELD(ShopCharacterIcon, m_equip), FIELD(ShopCharacterIcon, m_lock));
