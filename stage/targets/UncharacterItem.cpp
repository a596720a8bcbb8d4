/*
 * Registers the marker as a component without fields for content to set.
 */
#include "stage/targets/UncharacterItem.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(UncharacterItem, Behaviour);
