/*
 * Registers the mount marker as a component without fields of its own.
 */
#include "stage/weapons/ScopeEquipPoint.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ScopeEquipPoint, TransformBehaviour);
