/*
 * Prepares the template's screens for a new round and registers the holder under its namespaced
 * name.
 */
#include "studio/template/MainUI.h"

#include "platform/content/ComponentRegistry.h"
#include "studio/template/FailScreen.h"
#include "studio/template/PlayScreen.h"
#include "studio/template/TitleScreen.h"
#include "studio/template/WinScreen.h"

namespace Legacy {

// The two passes make sure every screen has run Init before the first HideAction can fire. Screens
// not set in the scene are skipped.
void MainUI::Init() {
    BaseScreen* const screens[] = {titleScreen.Get(), playScreen.Get(), winScreen.Get(), failScreen.Get()};
    for (BaseScreen* screen : screens)
        if (screen) screen->Init();
    for (BaseScreen* screen : screens)
        if (screen) screen->Hide();
}

}  // namespace Legacy

REGISTER_COMPONENT_NAMED(LegacyMainUI, Legacy::MainUI, "Legacy.MainUI", Behaviour,
                         FIELD(Legacy::MainUI, titleScreen), FIELD(Legacy::MainUI, playScreen),
                         FIELD(Legacy::MainUI, winScreen), FIELD(Legacy::MainUI, failScreen));
