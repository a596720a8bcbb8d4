#include "modes/tournament/TournamentTargetCounter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { TournamentTargetCounter::This.Reset(); });
}

void TournamentTargetCounter::OnHit() {
    if (TournamentTargetCounter* counter = This.Get()) ++counter->nCount;
}

void TournamentTargetCounter::OnCreated() {
    This = this;
    RectTransformBehaviour::OnCreated();
}

void TournamentTargetCounter::OnDestroyed() {
    if (This.Raw() == this) This.Reset();
}

REGISTER_COMPONENT(TournamentTargetCounter, RectTransformBehaviour);
