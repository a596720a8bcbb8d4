/*
 * Registers the obstacle under NavMeshShape, listing no fields of its own.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(NavMeshObstacle, NavMeshShape);
