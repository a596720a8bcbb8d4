#include "meta/shop/ViewShop.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(ViewShop, ViewBehaviour);
