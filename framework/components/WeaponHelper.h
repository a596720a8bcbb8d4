#pragma once
// Weapon mount markers on a character model and the grip point of a weapon model,
// found by class when a character changes weapons.

#include "framework/components/TransformBehaviour.h"

// A mount point; with useHandler set, a weapon placed here is shifted by the
// negative local position of its own WeaponHandler, so its grip sits on the mount.
class WeaponHelper : public TransformBehaviour {
public:
    bool useHandler = false;
};

// Mount of a sniper rifle.
class SniperHelper : public WeaponHelper {};
// Mount of a pistol.
class PistolHelper : public WeaponHelper {};
// The mount in the character's hand.
class HandHelper : public SniperHelper {};
// The grip point inside a weapon model.
class WeaponHandler : public TransformBehaviour {};
