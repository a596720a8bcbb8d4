#pragma once
// The item purchase dialog (template "Purchase" on the main UI): offers one item with
// its name, icon, description and gold price, and either a buy button (enough gold)
// or a rewarded-video button that gives one piece. Each ON opens another dialog.
// Buying keeps the dialog open; the video's reward closes it.

#include "framework/data/Item.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class Image;
class Sprite;
class Text;

class ViewPurchase : public ViewBehaviour {
public:
    ITEM nItem = ITEM::NOTHING;
    Ref<Text> m_subject;
    Ref<Image> m_icon;
    Ref<Text> m_description;
    Ref<Text> m_price;
    Ref<ButtonBehaviour> m_purchase_button;   // the buy button
    Ref<GameObject> m_ad_button;              // the rewarded-video button

    // Opens a dialog for the item and fills it; null when the template has no dialog.
    static ViewPurchase* ON(ITEM nItem);
    // The item's offer; an item outside GOLD to BOMBARD gives "(NOTHING)", no icon,
    // price 0 and no video placement.
    [[nodiscard]] static std::string GetSubject(ITEM nItem);
    // Loads the item's icon each time.
    [[nodiscard]] static Sprite* GetSprite(ITEM nItem);
    [[nodiscard]] static std::string GetDescription(ITEM nItem);
    [[nodiscard]] static int GetPrice(ITEM nItem);
    [[nodiscard]] static std::string GetRVName(ITEM nItem);
    [[nodiscard]] int GetPrice() const { return GetPrice(nItem); }

    // The buy button while the gold pays the price, else the video button.
    void Refresh();
    // Asks for the item's rewarded video.
    void Ad();
    // The video was watched: one item, and the dialog closes.
    void funcAdReward(Var wParam, Var lParam);
    // Adds items without payment.
    void OnBuy(int value = 1);

protected:
    void OnBegin() override;
    void OnDestroyed() override;
};

// The dialog's buy button: pays the price for one item while the gold lasts.
class ButtonItemPurchase : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};

// The dialog's video button.
class ButtonItemAd : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
