#include "framework/ui/CanvasBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CanvasBehaviour, RectTransformBehaviour);
