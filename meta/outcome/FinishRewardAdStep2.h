#pragma once
// Step 2's bonus button of the two-step reward view: a rewarded video "Gift_Progression"
// for a further 0.2 of the next rifle's progress, after which the view leaves 1 s
// later. It works once per view and waits until the progress picture has stopped
// animating; in a challenge or hard level it only switches itself off.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class FinishRewardAdStep2 : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // The video was watched.
    void funcReward(Var wParam, Var lParam);
};
