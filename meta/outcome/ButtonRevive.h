#pragma once
// The failure view's revive: for the rewarded video "Revive_RV" the player gets back
// what the lost variant ran out of and plays on.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class ButtonRevive : public ButtonBehaviour {
public:
    // Requests the video and switches the button off, whatever the video's outcome;
    // a switched-off button does nothing.
    bool ONCLICK() override;
    // The video was watched: health, time or bullets back by variant, the player's
    // avatar back in its pose, the failure view closed.
    void funcRevive(Var wParam, Var lParam);
};
