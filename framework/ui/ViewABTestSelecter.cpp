/*
 * Opens the variant chooser and then removes the logo cover if one exists; without a cover only
 * the view is made.
 */
#include "framework/ui/ViewABTestSelecter.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "studio/ui/LogoScreen.h"

void ViewABTestSelecter::ON() {
    MainUI::Create("ABTest");
    if (LogoScreen* cover = LogoScreen::Instance.Get()) LibraryBase::Destroy(&cover->gameObject());
}

REGISTER_COMPONENT(ViewABTestSelecter, ViewBehaviour);
