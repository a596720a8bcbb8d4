#include "stage/weapons/Rotation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

namespace weapons {

void Rotation::Tick() { transform().Rotate(speed * Time::deltaTime, false); }

}  // namespace weapons

// Registered by hand: content names the class without its namespace.
static const bool registeredRotation [[maybe_unused]] =
    ComponentRegistry::Register<weapons::Rotation>("Rotation", "Behaviour", {FIELD(weapons::Rotation, speed)});
