#include "stage/hud/DamageCircleController.h"

#include "platform/content/ComponentRegistry.h"

void DamageCircleController::Reset() {}

REGISTER_COMPONENT(DamageCircleController, TransformBehaviour);
