#include "framework/messages/CTime.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CTime, FrameworkBehaviour);
