#include "stage/level/TakeBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(TakeBehaviour, TransformBehaviour);
