/*
 * Opens the no-connection notice, with This guarding against a second copy.
 */
#include "framework/ui/ViewNotOnline.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void ViewNotOnline::ON() {
    if (This) return;
    MainUI::Create("NotOnline");
}

REGISTER_COMPONENT(ViewNotOnline, ViewBehaviour);
