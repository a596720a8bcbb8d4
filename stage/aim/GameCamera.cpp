#include "stage/aim/GameCamera.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(GameCamera, CameraBehaviour);
