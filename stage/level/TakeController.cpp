#include "stage/level/TakeController.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TakeController, TransformBehaviour);
