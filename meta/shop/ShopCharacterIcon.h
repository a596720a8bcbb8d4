#pragma once
// One character skin on the shop's character page. Every skin is owned: a tap
// selects it and the shop's use button equips it, without gold or a video. Equipping
// stores the skin as the player's character and re-dresses whoever wears it on
// screen: the avatar in a level, the contestant in a tournament, the camp character.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

#include <string>

class Image;

class ShopCharacterIcon : public ButtonBehaviour {
public:
    std::string source;          // the skin's name: "Character/" + source is its body
    Ref<::Image> m_image;        // the icon picture
    Ref<GameObject> m_select;    // the selection frame
    Ref<GameObject> m_equip;     // the equipped mark
    Ref<GameObject> m_lock;      // the lock mark

    // The selected icon and the equipped skin's icon; destroyed ones read as none.
    static inline Ref<ShopCharacterIcon> pre_icon;
    static inline Ref<ShopCharacterIcon> pre_equip;

    // The skin stored under "Character" ("Default" when nothing is stored).
    [[nodiscard]] static std::string Equipped();
    [[nodiscard]] bool IsEquip() const;
    [[nodiscard]] bool IsPurchased() const { return true; }
    // Selects the icon.
    bool ONCLICK() override;
    // Equips the skin at once; true.
    bool Equip();
    // Stores and applies the skin; parameters ignored.
    void funcReward(Var wParam, Var lParam);
    // The shop's buttons for this icon.
    void Refresh();
    [[nodiscard]] static ShopCharacterIcon* GetPre() { return pre_icon.Get(); }
    // Re-dresses the wearer of the stored skin in the scene now on screen.
    static void Redress();

protected:
    void OnActivated() override;
};
