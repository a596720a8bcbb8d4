#pragma once
// The player's rifle rig: the equipped rifle and the bullets left.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"

#include <memory>

struct tagAsset;

class PlayerBehaviour : public Published<PlayerBehaviour, TransformBehaviour> {
public:
    int nLife = 0;   // bullets left

    // Equips a rifle of the catalogue; a null entry is ignored.
    static void Equip(const std::shared_ptr<tagAsset>& asset);
    // Bullets left; 0 without a rig.
    [[nodiscard]] static int Lifes();
    // Takes one bullet.
    static void Fire();
    // The player's health as a fraction of its full value; 1 without a rig.
    [[nodiscard]] static float GetLifeNormalize() { return 1.0f; }
    // Whether the minigun stands in for the rifle.
    [[nodiscard]] static bool IsMinigun() { return false; }
};
