/*
 * Turns its object a little each frame, scaled by frame time: at 90 degrees per second, a 0.02
 * second frame adds 1.8 degrees.
 */
#include "stage/level/rotatePlatform.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

namespace Rotate {

void rotatePlatform::Tick() { transform().Rotate(Vector3(0.0f, rotateSpeed * Time::deltaTime, 0.0f)); }

}  // namespace Rotate

REGISTER_COMPONENT_NAMED(RotateRotatePlatform, Rotate::rotatePlatform, "Rotate.rotatePlatform", Behaviour,
                         Field("rotateSpeed", &Rotate::rotatePlatform::rotateSpeed));
