#pragma once
// The failure view's level skip: for the rewarded video "Skip_Level" the lost level
// counts as passed and the next one loads, never the camp.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class ButtonLevelSkip : public ButtonBehaviour {
public:
    // Requests the video and switches the button off; a switched-off button does nothing.
    bool ONCLICK() override;
    // The video was watched: on to the next level without camp travel.
    void funcLevelSkip(Var wParam, Var lParam);
};
