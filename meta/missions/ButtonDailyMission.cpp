/*
 * A tap calls ViewDailyMission::ON, which does nothing while the view is already open.
 */
#include "meta/missions/ButtonDailyMission.h"

#include "meta/missions/ViewDailyMission.h"
#include "platform/content/ComponentRegistry.h"

bool ButtonDailyMission::ONCLICK() {
    ViewDailyMission::ON();
    return true;
}

REGISTER_COMPONENT(ButtonDailyMission, ButtonBehaviour);
