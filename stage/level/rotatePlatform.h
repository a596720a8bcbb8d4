#pragma once
// A turning platform of the scenery: spins about its own y axis.

#include "platform/scene/Behaviour.h"

namespace Rotate {

class rotatePlatform : public Behaviour {
public:
    float rotateSpeed = 0.0f;   // degrees per second

private:
    void Tick() override;
};

}  // namespace Rotate
