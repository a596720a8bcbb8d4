#pragma once
// The weapon-unlock pickup view: presents the rifle whose progress is full (template
// "RewardPickup" on the main UI). Until that template exists, opening it makes nothing
// (the missing template is logged).

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <memory>

struct tagAsset;

class ViewRewardPickup : public Published<ViewRewardPickup, ViewBehaviour> {
public:
    std::shared_ptr<tagAsset> m_asset;   // the weapon on show

    // Opens the view for the weapon; nothing for null. It does not test for an open view.
    static void ON(const std::shared_ptr<tagAsset>& asset);
    // Message callback: ON(wParam) when wParam is a weapon.
    static void funcON(Var wParam, Var lParam);
    // Closes the open view, if any.
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    [[nodiscard]] const std::shared_ptr<tagAsset>& GetAsset() const { return m_asset; }
};
