/*
 * Registers the mount and grip markers. HandHelper derives from SniperHelper, so by type it is
 * also a sniper mount.
 */
#include "framework/components/WeaponHelper.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(WeaponHelper, TransformBehaviour, FIELD(WeaponHelper, useHandler));
REGISTER_COMPONENT(SniperHelper, WeaponHelper);
REGISTER_COMPONENT(PistolHelper, WeaponHelper);
REGISTER_COMPONENT(HandHelper, SniperHelper);
REGISTER_COMPONENT(WeaponHandler, TransformBehaviour);
