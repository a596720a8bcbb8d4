/*
 * Maps two timeline command names to stage calls.
 */
#include "stage/level/RoundSignal.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/level/StageBehaviour.h"

bool RoundSignal::OnEvent(const std::string& eventId) {
    if (eventId == "NextRound") {
        StageBehaviour::NextRound();
        return true;
    }
    if (eventId == "AllCharacterInactive") {
        // Without a stage nothing happens, yet the command still counts as handled; unknown names
        // return false.
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->AllCharacterInactive();
        return true;
    }
    return false;
}

REGISTER_COMPONENT(RoundSignal, TimelineBehaviour);
