#pragma once
// Destroys its object once `delay` seconds of game time have passed. A delay of 0
// or less at creation takes the duration of the first particle effect among the
// active objects of its subtree (without one the object goes on its first frame).

#include "platform/scene/Behaviour.h"

class DestroyBehaviour : public Behaviour {
public:
    float delay = 0.0f;   // seconds, set in content; counts down while enabled

    // `delay`, or when it is 0 or less the duration of the first particle effect
    // active at or below `host` (the delay unchanged without one).
    [[nodiscard]] static float DelayOrEffectLength(const Component& host, float delay);

protected:
    void OnCreated() override;
    void Tick() override;
};
