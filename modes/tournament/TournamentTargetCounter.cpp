/*
 * Writes the number of live targets into a text on activation and after each hit. It keeps no
 * count of its own, so a target must have left TargetBehaviour's count before OnHit.
 */
#include "modes/tournament/TournamentTargetCounter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "stage/targets/TargetBehaviour.h"

void TournamentTargetCounter::OnActivated() { Show(); }

void TournamentTargetCounter::OnHit() {
    if (TournamentTargetCounter* counter = This.Get()) counter->Show();
}

void TournamentTargetCounter::Show() {
    if (Text* count = m_count.Get()) count->text = std::to_string(TargetBehaviour::GetLifeTargets());
}

REGISTER_COMPONENT(TournamentTargetCounter, RectTransformBehaviour, FIELD(TournamentTargetCounter, m_count));
