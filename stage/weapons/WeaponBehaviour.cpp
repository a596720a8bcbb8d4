#include "stage/weapons/WeaponBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(WeaponBehaviour, TransformBehaviour);
