#include "modes/tournament/TournamentTargetCounter.h"

#include "platform/content/ComponentRegistry.h"

void TournamentTargetCounter::OnHit() {
    if (TournamentTargetCounter* counter = This.Get()) ++counter->nCount;
}

REGISTER_COMPONENT(TournamentTargetCounter, RectTransformBehaviour);
