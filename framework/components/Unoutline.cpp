/*
 * Registers the marker as a plain component without fields.
 */
#include "framework/components/Unoutline.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Unoutline, Behaviour);
