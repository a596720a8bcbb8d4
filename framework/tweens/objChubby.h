#pragma once
// A short squash-and-stretch pop of an object's scale. Being enabled is the running
// state. So far only starting a pop is here: `ON` records the rest scale and
// switches the component on; the per-frame scaling is still to come.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class objChubby : public Behaviour {
public:
    Vector3 Scale{1.0f};   // the rest scale, recorded when a pop starts from idle
    float time = 0.0f;     // the pop's angle in radians

    // Starts a pop; a positive delay does nothing (callers pass 0), and a running
    // pop is restarted only when forced. A forced restart keeps the rest scale.
    void ON(float delay = 0.0f, bool force = false);
};
