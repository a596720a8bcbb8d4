#pragma once
// Step 1's continue button of the two-step reward view: pays the plain gold and leaves
// 2 s later as the one-step view's continue does, without showing step 2.

#include "meta/outcome/RewardContinue.h"

class ViewReward2Step;

class FinishContinueStep1 : public RewardContinue {
public:
    Ref<ViewReward2Step> m_view;   // the view above the button

    void OnCreated() override;
};
