#include "framework/messages/CPhase.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CPhase, FrameworkBehaviour);
