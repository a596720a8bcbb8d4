#include "framework/messages/CSound.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CSound, FrameworkBehaviour);
