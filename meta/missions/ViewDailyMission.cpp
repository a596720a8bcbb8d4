#include "meta/missions/ViewDailyMission.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void ViewDailyMission::ON() {
    if (!This) MainUI::Create("DailyMission");
}

REGISTER_COMPONENT(ViewDailyMission, ViewBehaviour);
