/*
 * Registers CEffect, which adds nothing to FrameworkBehaviour, with the component registry.
 */
#include "framework/messages/CEffect.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CEffect, FrameworkBehaviour);
