/*
 * Runs the ordinary stage start first and then hides the daily mission, so the base start cannot
 * bring it back.
 */
#include "modes/challenge/ChallengeBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/hud/InterfaceEventListener.h"

void ChallengeBehaviour::OnBegin() {
    StageBehaviour::OnBegin();
    InterfaceEventListener::DailyMission(false, false);
}

REGISTER_COMPONENT(ChallengeBehaviour, StageBehaviour);
