#include "stage/level/CinematicController.h"

#include "platform/content/ComponentRegistry.h"

void CinematicController::funcCheck(Var, Var) {}

REGISTER_COMPONENT(CinematicController, TransformBehaviour);
