#include "meta/rewards/ButtonRoulette.h"

#include "meta/rewards/RouletteReward.h"
#include "platform/content/ComponentRegistry.h"

bool ButtonRoulette::ONCLICK() {
    RouletteReward::ON();
    return true;
}

REGISTER_COMPONENT(ButtonRoulette, ButtonBehaviour);
