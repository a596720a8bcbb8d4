/*
 * Scales the turn by frame time: at speed 30, half a second gives 15 degrees.
 */
#include "stage/level/FerrisWheel_Rotation.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

void FerrisWheel_Rotation::Tick() { transform().Rotate(Vector3(0.0f, 0.0f, speed * Time::deltaTime)); }

REGISTER_COMPONENT(FerrisWheel_Rotation, Behaviour, FIELD(FerrisWheel_Rotation, speed));
