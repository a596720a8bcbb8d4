#include "framework/ui/ViewNotOnline.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { ViewNotOnline::This.Reset(); });
}

void ViewNotOnline::ON() {
    if (This) return;
    MainUI::Create("NotOnline");
}

void ViewNotOnline::OnCreated() {
    This = this;
    ViewBehaviour::OnCreated();
}

void ViewNotOnline::OnDestroyed() {
    ViewBehaviour::OnDestroyed();
    if (This.Raw() == this) This.Reset();
}

REGISTER_COMPONENT(ViewNotOnline, ViewBehaviour);
