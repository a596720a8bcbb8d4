#include "meta/outcome/ViewFailed.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void ViewFailed::ON() {
    if (!This) MainUI::Create("Failed");
}

void ViewFailed::OFF() {
    if (ViewFailed* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewFailed, ViewBehaviour);
