#pragma once
// The shop's buttons: a category tab, a page arrow and the equip (unlock or use) button.

#include "framework/data/ASSET_CATEGORY.h"
#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class Image;
class ViewShop;

namespace Module::Shop {

// A tab of one category; its own image is its highlight (alpha 1 when active, else 0).
class ButtonShopTab : public ButtonBehaviour {
public:
    ASSET_CATEGORY nCategory = ASSET_CATEGORY::SNIPER;   // set in content
    Ref<::Image> m_image;       // its own image, cached at creation
    Ref<ViewShop> m_view;       // the shop above it, cached at creation

    void OnCreated() override;
    bool ONCLICK() override;
    void Active() override;
    void Inactive() override;

private:
    void Highlight(float alpha);
};

// An arrow: steps `value` weapons through the category.
class ButtonExplore : public ButtonBehaviour {
public:
    int value = 1;              // set in content: the page step, -1 or 1
    Ref<ViewShop> m_view;

    void OnCreated() override;
    bool ONCLICK() override;
};

// The shop's unlock button; the use button's click comes here too. On the character
// page it equips the selected skin; on a weapon page it equips the shown weapon, at
// once when owned or free, else for the video "Skin_Store". Equipping closes the
// shop. While it is shown the back key closes the shop.
class ButtonEquip : public ButtonClose {
public:
    bool ONCLICK() override;
    // The video's reward, or the direct equip; parameters ignored.
    void funcReward(Var wParam, Var lParam);
    // The base close action, also while the button has not been shown yet (and so
    // has not found its view).
    void Close();

protected:
    void Tick() override;

private:
    [[nodiscard]] ViewShop* Shop();
};

}  // namespace Module::Shop
