#include "stage/weapons/BulletBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(BulletBehaviour, TransformBehaviour);
