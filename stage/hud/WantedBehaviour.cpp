#include "stage/hud/WantedBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(WantedBehaviour, RectTransformBehaviour);
