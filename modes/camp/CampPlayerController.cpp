#include "modes/camp/CampPlayerController.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CampPlayerController, TransformBehaviour);
