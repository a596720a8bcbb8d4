/*
 * Registers the component with its material list as a content field.
 */
#include "stage/weapons/WeaponMaterialSlot.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Material.h"

REGISTER_COMPONENT(WeaponMaterialSlot, Behaviour, FIELD(WeaponMaterialSlot, shopMaterials));
