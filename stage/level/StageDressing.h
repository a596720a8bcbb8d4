#pragma once
// StageDressing: colours a generated stage's scenery. On creation every renderer at
// and below its object draws with one material of its own in `color` (the ground's
// or a prop group's colour from the stage recipe). StageSky: on creation every camera
// at and below its object clears to `color` (the recipe's sky).

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class StageDressing : public Behaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};   // set in content

protected:
    void OnCreated() override;
};

class StageSky : public Behaviour {
public:
    Color color{0.55f, 0.72f, 0.9f, 1.0f};   // set in content

protected:
    void OnCreated() override;
};
