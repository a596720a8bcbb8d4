#pragma once
// The shop view (template "Shop" on the main UI canvas). Its weapon pages browse the
// catalogue one category at a time, each weapon a live model whose own camera renders
// into a picture that slides in; its character page holds the skins. Weapons are
// unlocked for a rewarded video, never for gold. While it is open the play controller
// takes no touch and the take controller waits.

#include "framework/components/SceneInstance.h"
#include "framework/data/ASSET_CATEGORY.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <memory>
#include <vector>

class GameObject;
class Image;
class RectTransform;
class RenderTexture;
class RewardPreview;
class Text;
struct tagAsset;
namespace Module::Shop {
class ButtonShopTab;
class ButtonEquip;
}  // namespace Module::Shop

class ViewShop : public Published<ViewShop, ViewBehaviour> {
public:
    Ref<RewardPreview> m_preview;                  // the newest slide
    Ref<RewardPreview> m_sample;                   // the slide template, found at creation
    std::vector<Ref<RewardPreview>> PreviewSlides;   // the slides on screen
    std::vector<Ref<RenderTexture>> RenderTexturePool;   // textures of slides that left
    int nIndex = 0;                                // the shown weapon's place in its category
    ASSET_CATEGORY nCategory = ASSET_CATEGORY::SNIPER;
    Ref<GameObject> m_asset;                       // the shown weapon's model, named after its id
    Ref<Text> m_asset_range;                       // "3/12"
    Ref<Text> m_unlock_level;                      // "LEVEL n"
    Ref<GameObject> m_unlock;                      // the lock badge
    Ref<GameObject> m_equip;                       // shown on the current rifle
    Ref<GameObject> m_special;                     // a reward-only weapon not owned
    Ref<GameObject> m_buy;                         // the use button
    Ref<Text> m_price;                             // the price, or "Use"
    Ref<GameObject> m_buy_icon;                    // the price's coin
    Ref<Module::Shop::ButtonEquip> m_claim;        // the unlock button
    Ref<GameObject> m_characterView;
    Ref<GameObject> m_weaponView;
    Ref<Module::Shop::ButtonShopTab> m_characterTab;
    Ref<Module::Shop::ButtonShopTab> m_sniperTab;
    std::vector<Ref<Module::Shop::ButtonShopTab>> Tabs;
    Ref<Module::Shop::ButtonShopTab> m_tab;        // the highlighted tab
    Ref<::Transform> m_light;                      // the shop's own light; may be empty
    Ref<::Transform> m_light_transform;            // the pose of the light of the loaded model

    void OnCreated() override;
    void OnDestroyed() override;

    // Opens the shop unless it is open.
    static void ON();
    static void OFF();
    static void Close() { OFF(); }
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    static void funcON(Var wParam, Var lParam);

    // Switches page and category; nothing for a null tab, or for the shown category
    // unless compelled.
    void Tab(Module::Shop::ButtonShopTab* tab, ASSET_CATEGORY category, bool compulsion = false);
    // Steps `value` weapons through the category, wrapping at both ends.
    void Explore(int value = 0, bool compulsion = false);
    // Makes the weapon's model and its slide; false when the same weapon stays.
    bool Load(const std::shared_ptr<tagAsset>& asset, int nSlide, bool compulsion = false);
    void PreviewCreate(int nSlide);
    // Slides every slide `value` places; those that leave destroy themselves after.
    void SlideAlign(int value = 0, float transit = 1.0f);
    void SlideClear();
    // The texts, badges and buttons for the weapon (null: the shown one).
    void AssetRangeUpdate(std::shared_ptr<tagAsset> asset);

    [[nodiscard]] bool IsPurchased(const std::shared_ptr<tagAsset>& asset) const;
    [[nodiscard]] bool IsLock(const std::shared_ptr<tagAsset>& asset) const;
    [[nodiscard]] bool IsUnlock(const std::shared_ptr<tagAsset>& asset) const;
    [[nodiscard]] bool AllowBuy(const std::shared_ptr<tagAsset>& asset) const;

    // The use button's looks: "Use" without the coin, or the price with it.
    void SetUseButton(bool option = true);
    void Cost(int cost);
    void BuyButtonNotGrayscale(bool option = true);

    [[nodiscard]] bool IsWeaponTab() const;
    [[nodiscard]] int Index() const { return nIndex; }
    [[nodiscard]] ASSET_CATEGORY Category() const { return nCategory; }
    [[nodiscard]] RewardPreview* Preview() const { return m_preview.Get(); }
    // The weapon on show: the nIndex-th of the category; null for none.
    [[nodiscard]] std::shared_ptr<tagAsset> Shown() const;
    // A slide's end callback: its model camera's texture goes back to the pool.
    void funcPreviewDestroy(Var wParam, Var lParam);

    // Whether the stage scene loaded is the camp.
    [[nodiscard]] static bool InCamp();
    // The level number the weapon rules compare unlock levels with.
    [[nodiscard]] static int LevelNumber();

protected:
    void OnBegin() override;
    void Tick() override;

private:
    // The first image under the use button: greyed or restored.
    [[nodiscard]] ::Image* BuyImage() const;
    void PricePlace(float pivotX);
};
