#include "meta/rewards/RouletteReward.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void RouletteReward::ON() {
    if (!This) MainUI::Create("RouletteReward");
}

REGISTER_COMPONENT(RouletteReward, ViewBehaviour);
