#include "meta/shop/ViewShop.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void ViewShop::ON() {
    if (!This) MainUI::Create("Shop");
}

REGISTER_COMPONENT(ViewShop, ViewBehaviour);
