/*
 * Adds to RewardContinue only the lookup of the enclosing view, after the base class's set-up.
 */
#include "meta/outcome/FinishContinueStep1.h"

#include "meta/outcome/ViewReward2Step.h"
#include "platform/content/ComponentRegistry.h"

void FinishContinueStep1::OnCreated() {
    RewardContinue::OnCreated();
    m_view = GetComponentInParent<ViewReward2Step>(true);
}

REGISTER_COMPONENT(FinishContinueStep1, RewardContinue);
