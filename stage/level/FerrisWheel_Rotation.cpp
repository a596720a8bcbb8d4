#include "stage/level/FerrisWheel_Rotation.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(FerrisWheel_Rotation, Behaviour);
