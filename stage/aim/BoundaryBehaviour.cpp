/*
 * Registers the marker component for content, with TransformBehaviour as its base.
 */
#include "stage/aim/BoundaryBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(BoundaryBehaviour, TransformBehaviour);
