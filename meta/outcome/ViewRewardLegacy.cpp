#include "meta/outcome/ViewRewardLegacy.h"

#include "platform/content/ComponentRegistry.h"

void ViewRewardLegacy::CloseLegacy() {
    if (ViewRewardLegacy* view = This.Get()) view->Release();
}

// The view's content comes with the level end; until then there is nothing to open.
void ViewRewardLegacy::funcON(Var, Var) {}

REGISTER_COMPONENT(ViewRewardLegacy, ViewBehaviour);
