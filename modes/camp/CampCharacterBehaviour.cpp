#include "modes/camp/CampCharacterBehaviour.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CampCharacterBehaviour, TransformBehaviour);
