#pragma once
// The display spinner of shop and reward models: turns its object about its local
// axes at a constant speed. Equipping a weapon or scope removes it from the model.
// It lives in a namespace because the global name `Rotation` is the math helpers'.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace weapons {

class Rotation : public Behaviour {
public:
    Vector3 speed{0.0f, 30.0f, 0.0f};   // degrees per second of game time about local x, y, z

protected:
    void Tick() override;
};

}  // namespace weapons
