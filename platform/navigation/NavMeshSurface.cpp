/*
 * Registers the walkable surface under its NavMeshShape base, with no fields.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(NavMeshSurface, NavMeshShape);
