/*
 * Registers the marker on the transform-caching base, without content fields.
 */
#include "framework/components/Ungrayscale.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Ungrayscale, TransformBehaviour);
