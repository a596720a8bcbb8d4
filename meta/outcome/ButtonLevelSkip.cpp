/*
 * A click hands funcLevelSkip to the ad service as its callback, and that callback moves the game
 * on through NextStage(false), or does nothing when there is no game.
 */
#include "meta/outcome/ButtonLevelSkip.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/services/TessellonEventListener.h"
#include "platform/content/ComponentRegistry.h"
#include "stage/level/RVName.h"

bool ButtonLevelSkip::ONCLICK() {
    if (!enabled()) return true;
    TessellonEventListener::Ad(RVName::Skip_Level, Callback(this, &ButtonLevelSkip::funcLevelSkip));
    SetEnabled(false);
    return true;
}

void ButtonLevelSkip::funcLevelSkip(Var, Var) {
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->NextStage(false);
}

REGISTER_COMPONENT(ButtonLevelSkip, ButtonBehaviour);
