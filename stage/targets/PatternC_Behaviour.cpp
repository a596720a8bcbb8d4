/*
 * Switches off allowCombat on its human when the component begins, and schedules nothing itself.
 */
#include "stage/targets/PatternC_Behaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/targets/HumanBehaviour.h"

void PatternC_Behaviour::OnBegin() {
    if (HumanBehaviour* human = Human()) human->allowCombat = false;
}

REGISTER_COMPONENT(PatternC_Behaviour, PatternBehaviour);
