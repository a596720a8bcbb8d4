/*
 * Registers a published marker component without content fields.
 */
#include "stage/hud/TargetCounterBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TargetCounterBehaviour, RectTransformBehaviour);
