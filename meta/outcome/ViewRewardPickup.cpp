#include "meta/outcome/ViewRewardPickup.h"

#include "platform/content/ComponentRegistry.h"

void ViewRewardPickup::OFF() {
    if (ViewRewardPickup* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewRewardPickup, ViewBehaviour);
