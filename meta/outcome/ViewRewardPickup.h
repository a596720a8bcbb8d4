#pragma once
// The weapon-unlock pickup view (template "RewardPickup" on the main UI): once the
// next rifle's progress is full it shows the rifle live, its model rendered by its own
// camera into the picture, and offers it for the rewarded video "Gift_Claim" (claim)
// or leaves it (close). Both lead on to the next stage; a claimed rifle is owned,
// becomes the current rifle and is equipped.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <memory>

class RewardPreview;
class Transform;
struct tagAsset;

class ViewRewardPickup : public Published<ViewRewardPickup, ViewBehaviour> {
public:
    Ref<RewardPreview> m_preview;        // the picture, found among the children
    std::shared_ptr<tagAsset> m_asset;   // the weapon on show
    Ref<::Transform> m_model;            // the weapon model shown in the picture

    // Opens the view for the weapon; nothing for null. It does not test for an open view.
    static void ON(const std::shared_ptr<tagAsset>& asset);
    // Message callback: ON(wParam) when wParam is a weapon.
    static void funcON(Var wParam, Var lParam);
    // Closes the open view, if any.
    static void OFF();
    static void Close() { OFF(); }
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    [[nodiscard]] RewardPreview* Preview() const { return m_preview.Get(); }
    [[nodiscard]] const std::shared_ptr<tagAsset>& GetAsset() const { return m_asset; }

    // Shows the weapon: its model far above the level on the preview layer, rendered
    // by its own camera into a texture of its own; false for null.
    bool Load(const std::shared_ptr<tagAsset>& asset);

    // Where a weapon's pickup model stands: out of sight of the level's cameras.
    static constexpr float kModelHeight = 1000.0f;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
};

// Claims the weapon for the rewarded video "Gift_Claim".
class ButtonRewardPickupClaim : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // The video was watched: the weapon is owned, current and equipped; on to the next stage.
    void funcReward(Var wParam, Var lParam);
};

// Leaves the weapon (it keeps its full progress) and goes on to the next stage.
class ButtonRewardPickupClose : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};
