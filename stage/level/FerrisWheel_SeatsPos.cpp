/*
 * Cancels the parent's tilt: a wheel turned by 30 degrees gives its seat a local turn of -30.
 */
#include "stage/level/FerrisWheel_SeatsPos.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

void FerrisWheel_SeatsPos::LateTick() {
    ::Transform& own = transform();
    const ::Transform* wheel = own.parent();
    if (!wheel) return;
    own.localRotation = Rotation::FromTo(-wheel->up(), Vector3(0.0f, -1.0f, 0.0f));
}

REGISTER_COMPONENT(FerrisWheel_SeatsPos, Behaviour);
