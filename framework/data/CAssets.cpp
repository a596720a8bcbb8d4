#include "framework/data/CAssets.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CAssets, Behaviour);
