/*
 * Sells one kind of item in a dialog, for gold or for a rewarded video. ON creates the dialog,
 * stores the item in it and fills the widgets from the offer that OfferOf finds; OnBegin then lets
 * Refresh choose the button by the gold balance. The two button classes find their dialog among
 * their parents and act on its nItem. Both ways of getting the item end in Item::In followed by
 * Refresh.
 */
#include "meta/economy/ViewPurchase.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/powerups/MinigunBehaviour.h"

namespace {

struct Offer {
    const char* subject;
    const char* sprite;
    const char* description;   // empty for the minigun, whose text names its firing time
    int price;
    const char* placement;
};

// The offers are function statics, so the returned pointer stays valid for the rest of the run.
// Null means the item has no offer, and each caller supplies its own fallback for that.
const Offer* OfferOf(ITEM nItem) {
    static const Offer gold{"Gold up", "Items/Icon_Gold",
                            "The amount of gold obtained increases when you clear the game.", 1000, "More_Coins"};
    static const Offer radar{"Radar", "Items/Icon_Radar", "Scan nearby enemies", 800, "Find_Enemies_Hint"};
    static const Offer minigun{"Machine Gun", "Items/Icon_MiniGun", "", 900, "Machine_Gun"};
    static const Offer bombard{"Bomber", "Items/Icon_Drop", "Call in the air force to strike the area", 1000,
                               "Air_Strike"};
    switch (nItem) {
    case ITEM::GOLD: return &gold;
    case ITEM::RADAR: return &radar;
    case ITEM::MINIGUN: return &minigun;
    case ITEM::BOMBARD: return &bombard;
    default: return nullptr;
    }
}

}  // namespace

ViewPurchase* ViewPurchase::ON(ITEM nItem) {
    ::Transform* made = MainUI::Create("Purchase");
    ViewPurchase* view = made ? made->GetComponent<ViewPurchase>() : nullptr;
    if (!view) return nullptr;
    // OnBegin's Refresh looks the price up by nItem, so it has to be set before then; left at
    // NOTHING, the price would be 0.
    view->nItem = nItem;
    if (Text* subject = view->m_subject.Get()) subject->text = GetSubject(nItem);
    if (Image* icon = view->m_icon.Get()) icon->sprite = GetSprite(nItem);
    if (Text* description = view->m_description.Get()) description->text = GetDescription(nItem);
    if (Text* price = view->m_price.Get()) price->text = LibraryBase::NumberFormat(GetPrice(nItem));
    return view;
}

std::string ViewPurchase::GetSubject(ITEM nItem) {
    const Offer* offer = OfferOf(nItem);
    return offer ? offer->subject : "(NOTHING)";
}

Sprite* ViewPurchase::GetSprite(ITEM nItem) {
    const Offer* offer = OfferOf(nItem);
    return offer ? Resources::Load<Sprite>(offer->sprite) : nullptr;
}

std::string ViewPurchase::GetDescription(ITEM nItem) {
    // Handled before the table because this text is built from the firing time. The cast drops the
    // fraction, so 7.5 would read as 7 seconds.
    if (nItem == ITEM::MINIGUN)
        return "Use a Machine Gun for " + std::to_string(static_cast<int>(MinigunBehaviour::fShootTime)) + " seconds";
    const Offer* offer = OfferOf(nItem);
    return offer ? offer->description : "(NOTHING)";
}

int ViewPurchase::GetPrice(ITEM nItem) {
    const Offer* offer = OfferOf(nItem);
    return offer ? offer->price : 0;
}

std::string ViewPurchase::GetRVName(ITEM nItem) {
    const Offer* offer = OfferOf(nItem);
    return offer ? offer->placement : "";
}

void ViewPurchase::OnBegin() {
    ViewBehaviour::OnBegin();
    InterfaceEventListener::CrossPromo(false);
    InterfaceEventListener::Gold(true);
    Refresh();
}

void ViewPurchase::OnDestroyed() { InterfaceEventListener::Gold(false); }

// Switches both buttons on every call, so exactly one choice is offered whichever state came
// before. Code that changes the balance while the dialog is open has to call it again.
void ViewPurchase::Refresh() {
    ButtonBehaviour* buy = m_purchase_button.Get();
    if (Gold::Is(GetPrice())) {
        if (buy) buy->Active();
        LibraryBase::Inactive(m_ad_button.Get());
    } else {
        if (buy) buy->Inactive();
        LibraryBase::Active(m_ad_button.Get());
    }
}

void ViewPurchase::Ad() { TessellonEventListener::Ad(GetRVName(nItem), Callback(this, &ViewPurchase::funcAdReward)); }

void ViewPurchase::funcAdReward(Var, Var) {
    Item::In(nItem, 1);
    Refresh();
    Release();
}

void ViewPurchase::OnBuy(int value) {
    Item::In(nItem, value);
    Refresh();
}

bool ButtonItemPurchase::ONCLICK() {
    ViewPurchase* view = GetComponentInParent<ViewPurchase>();
    // The balance is tested again at the tap, because the buttons only reflect the last Refresh.
    // With 2500 gold and a price of 1000, two taps leave 500; Refresh then offers the video, and a
    // third tap would take nothing.
    if (!view || !Gold::Is(view->GetPrice())) return true;
    Gold::Out(view->GetPrice());
    Item::In(view->nItem, 1);
    view->Refresh();
    return true;
}

bool ButtonItemAd::ONCLICK() {
    if (ViewPurchase* view = GetComponentInParent<ViewPurchase>()) view->Ad();
    return true;
}

REGISTER_COMPONENT(ViewPurchase, ViewBehaviour, FIELD(ViewPurchase, nItem), FIELD(ViewPurchase, m_subject),
                   FIELD(ViewPurchase, m_icon), FIELD(ViewPurchase, m_description), FIELD(ViewPurchase, m_price),
                   FIELD(ViewPurchase, m_purchase_button), FIELD(ViewPurchase, m_ad_button));
REGISTER_COMPONENT(ButtonItemPurchase, ButtonBehaviour);
REGISTER_COMPONENT(ButtonItemAd, ButtonBehaviour);
