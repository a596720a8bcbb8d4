#pragma once
// Turns a Ferris wheel of the scenery about its own z axis; the final shot stops
// every wheel of the scene.

#include "platform/scene/Behaviour.h"

class FerrisWheel_Rotation : public Behaviour {
public:
    float speed = 0.0f;   // degrees per second

private:
    void Tick() override;
};
