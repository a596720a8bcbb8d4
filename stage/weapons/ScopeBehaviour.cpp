/*
 * Registers the scope marker as a component without fields of its own.
 */
#include "stage/weapons/ScopeBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ScopeBehaviour, TransformBehaviour);
