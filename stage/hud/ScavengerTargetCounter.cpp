#include "stage/hud/ScavengerTargetCounter.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ScavengerTargetCounter, RectTransformBehaviour);
