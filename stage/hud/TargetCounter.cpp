/*
 * Writes the live-target count into the published counter's text. The count is read afresh on each
 * call, not decremented, so extra calls do no harm.
 */
#include "stage/hud/TargetCounter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "stage/targets/TargetBehaviour.h"

#include <string>

void TargetCounter::OnHit() {
    TargetCounter* counter = This.Get();
    if (!counter) return;
    if (Text* text = counter->m_value.Get()) text->text = std::to_string(TargetBehaviour::GetLifeTargets());
}

REGISTER_COMPONENT(TargetCounter, Behaviour, FIELD(TargetCounter, m_value));
