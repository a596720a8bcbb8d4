/*
 * Opens the challenge view by its template and releases whichever one the published This reference
 * currently holds.
 */
#include "modes/challenge/ViewChallenge.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void ViewChallenge::ON() { MainUI::Create("Challenge"); }

void ViewChallenge::Close() {
    if (ViewChallenge* view = This.Get()) view->Release();
}

REGISTER_COMPONENT(ViewChallenge, ViewBehaviour);
