#include "stage/powerups/BombardTargetingCamera.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(BombardTargetingCamera, TransformBehaviour);
