#include "meta/outcome/ViewRewardLegacy.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { ViewRewardLegacy::This.Reset(); });
}

void ViewRewardLegacy::CloseLegacy() {
    if (ViewRewardLegacy* view = This.Get()) view->Release();
}

// The view's content comes with the level end; until then there is nothing to open.
void ViewRewardLegacy::funcON(Var, Var) {}

void ViewRewardLegacy::OnCreated() {
    This = this;
    ViewBehaviour::OnCreated();
}

void ViewRewardLegacy::OnDestroyed() {
    if (This.Raw() == this) This.Reset();
}

REGISTER_COMPONENT(ViewRewardLegacy, ViewBehaviour);
