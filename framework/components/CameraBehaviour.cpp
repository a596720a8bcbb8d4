#include "framework/components/CameraBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CameraBehaviour, TransformBehaviour);
