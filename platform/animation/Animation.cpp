/*
 * Registers Animation as a Behaviour component without fields of its own.
 */
#include "platform/animation/Animation.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Animation, Behaviour);
