#pragma once
// A weapon model: a template of the weapon catalogue with markers for its muzzle,
// its mounted scope and its scope mount. The weapon under the player's rifle rig is
// published as `This`; its catalogue entry gives the category the HUD picks the
// scope overlay by.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagAsset.h"

#include <memory>

class MuzzleBehaviour;
class ScopeBehaviour;
class ScopeEquipPoint;

class WeaponBehaviour : public TransformBehaviour, public SceneInstance<WeaponBehaviour> {
public:
    Ref<MuzzleBehaviour> m_muzzle;                // the first muzzle below the weapon, found at creation
    Ref<ScopeBehaviour> m_scope;                  // the mounted scope; replaced by EquipScope
    Ref<ScopeEquipPoint> m_scope_equip_point;     // the first scope mount below the weapon
    std::shared_ptr<tagAsset> m_asset;            // set by the rifle rig; null for other weapon models

    void OnCreated() override;
    void OnDestroyed() override;

    [[nodiscard]] MuzzleBehaviour* Muzzle() const { return m_muzzle.Get(); }
    // Replaces the mounted scope by the entry's model; nothing for a null entry or a
    // weapon without a scope mount.
    void EquipScope(const std::shared_ptr<tagAsset>& asset);
    [[nodiscard]] static WeaponBehaviour* Get() { return This.Get(); }
    // The category of the weapon's entry; NOTHING without one.
    [[nodiscard]] ASSET_CATEGORY Type() const { return m_asset ? m_asset->category : ASSET_CATEGORY::NOTHING; }

    // Instantiates the entry's template (its path from the catalogue) under the
    // parent, keeping the template's local layout; null for a null entry or without a
    // template at that path.
    static ::Transform* CreateModel(::Transform* parent, const std::shared_ptr<tagAsset>& asset);
    // Takes the shop display's spinners and cameras off a model, at or below `root`:
    // switched off at once, destroyed at the end of the frame.
    static void StripDisplay(GameObject& root);
};
