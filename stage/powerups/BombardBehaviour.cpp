#include "stage/powerups/BombardBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(BombardBehaviour, TransformBehaviour);
