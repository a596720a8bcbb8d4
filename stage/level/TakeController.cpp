#include "stage/level/TakeController.h"

#include "platform/content/ComponentRegistry.h"

bool TakeController::IsComplete() { return true; }

REGISTER_COMPONENT(TakeController, TransformBehaviour);
