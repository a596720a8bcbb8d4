/*
 * Registers the marker class, which has no fields for content.
 */
#include "framework/components/Unduplication.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Unduplication, Behaviour);
