#include "meta/shop/ViewCombatUpgrade.h"

#include "platform/content/ComponentRegistry.h"

void ViewCombatUpgrade::ON() {}

void ViewCombatUpgrade::OFF() {
    if (ViewCombatUpgrade* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewCombatUpgrade, ViewBehaviour);
