#pragma once
// The balloon that offers a rewarded video when shot.

#include "platform/scene/Behaviour.h"

class RVBalloonBehaviour : public Behaviour {
public:
    // The balloon was shot.
    void Hit() {}
};
