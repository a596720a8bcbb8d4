#pragma once
// The model of the held weapon; its catalogue entry gives its category.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagAsset.h"

#include <memory>

class WeaponBehaviour : public Published<WeaponBehaviour, TransformBehaviour> {
public:
    std::shared_ptr<tagAsset> m_asset;   // the catalogue entry of the weapon

    // The category of the weapon's entry; NOTHING without one.
    [[nodiscard]] ASSET_CATEGORY Type() const { return m_asset ? m_asset->category : ASSET_CATEGORY::NOTHING; }
};
