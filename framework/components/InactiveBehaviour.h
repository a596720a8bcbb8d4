#pragma once
// Deactivates its object once `delay` seconds of game time have passed, the delay
// found as DestroyBehaviour finds it. The delay stays used up, so after a later
// reactivation the object hides itself again on its next frame.

#include "platform/scene/Behaviour.h"

class InactiveBehaviour : public Behaviour {
public:
    float delay = 0.0f;   // seconds, set in content; counts down while enabled and active

protected:
    void OnCreated() override;
    void Tick() override;
};
