#include "stage/targets/HumanBehaviour.h"

#include "platform/content/ComponentRegistry.h"

bool HumanBehaviour::IsLifes() { return false; }

REGISTER_COMPONENT(HumanBehaviour, TargetBehaviour);
