/*
 * Passes a click on to the game as a stage restart; without a game it still answers true.
 */
#include "stage/hud/ButtonHome.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "platform/content/ComponentRegistry.h"

bool ButtonHome::ONCLICK() {
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageRestart(false);
    return true;
}

REGISTER_COMPONENT(ButtonHome, ButtonBehaviour);
