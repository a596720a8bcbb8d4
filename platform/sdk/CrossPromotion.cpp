#include "platform/sdk/CrossPromotion.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(CrossPromotion, Behaviour);
