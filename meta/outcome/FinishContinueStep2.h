#pragma once
// Step 2's continue button of the two-step reward view: leaves the view at once. When
// it left, the publisher's SDK hears that the bonus video was passed up, after an
// interstitial in a challenge.

#include "framework/ui/ButtonBehaviour.h"

class ViewReward2Step;

class FinishContinueStep2 : public ButtonBehaviour {
public:
    Ref<ViewReward2Step> m_view;   // the view above the button

    void OnCreated() override;
    bool ONCLICK() override;
};
