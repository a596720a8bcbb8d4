/*
 * Stores both ends of a push when it starts and places the object between them by the pulse curve
 * each time the tween refreshes.
 */
#include "modes/minigames/danceballoon/DanceBalloonHitBack.h"

#include "modes/minigames/danceballoon/DanceBalloon.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

void DanceBalloonHitBack::ON(Vector3 position, float transit, float pow, float delay) {
    ::Transform* own = Transform();
    // Recorded before the base starts the tween, because Refresh measures from vStart; a pulse of
    // 0.5 on a 2 metre push gives 1 metre.
    vStart = own ? own->position() : Vector3(0.0f);
    vEnd = position;
    MotionBehaviour::ON(transit, pow, delay);
}

void DanceBalloonHitBack::Refresh(float value) {
    if (::Transform* own = Transform()) own->SetPosition(vStart + (vEnd - vStart) * DanceBalloon::Pulse(value, fPow));
}

REGISTER_COMPONENT(DanceBalloonHitBack, MotionBehaviour);
