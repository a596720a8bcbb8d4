#pragma once
// The reward view's continue button: pays the level's plain gold and camp coins at
// once, closes the roulette and 2 s later leaves the view for where the level flow
// goes next. It works once; the roulette's own payment switches it off too.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class RewardContinue : public ButtonClose {
public:
    bool ONCLICK() override;
    // Leaves the view: after a challenge back to the normal run, after a tournament
    // or hard level to the current stage, otherwise with the level's weapon progress
    // stored to the next stage or, with a full bar, to the weapon pickup.
    virtual void funcClose(Var wParam, Var lParam);
    // Asks the publisher's SDK for an interstitial.
    void funcAd(Var wParam, Var lParam);
    // Tells the publisher's SDK that the offered multiplying video was passed up.
    void funcDeclined(Var wParam, Var lParam);
};
