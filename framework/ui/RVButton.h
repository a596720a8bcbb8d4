#pragma once
// Rewarded-video buttons. `RVButton` keeps its button greyed out, with its
// animations stopped, until the publisher SDK has a video ready, then restores it
// and switches itself off. `RVButtonHighlight` shows its object, when it is
// switched on, only while a video is ready.

#include "platform/scene/Behaviour.h"

class RVButton : public Behaviour {
public:
    // Greys out or restores the children's graphics and stops or starts their
    // animations after the SDK's state; switches itself off once a video is ready.
    void Refresh();
    // Sets the enabled state when it differs.
    void Enable(bool enable = true);

protected:
    void OnActivated() override;
    void OnBegin() override;
    void Tick() override;
};

class RVButtonHighlight : public Behaviour {
protected:
    void OnActivated() override;
};
