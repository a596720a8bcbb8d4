/*
 * Follows a target by writing its own world position in the late step, after the frame's ordinary
 * steps have moved things.
 */
#include "framework/components/AttachBehaviour.h"

#include "platform/content/ComponentRegistry.h"

void AttachBehaviour::OnBegin() {
    if (!target) return;
    // Recorded even while allowAddPosition is off, so the flag can be switched on later.
    vAdd = transform().position() - target->position();
}

void AttachBehaviour::LateTick() {
    if (!target) return;
    const Vector3 offset = allowAddPosition ? vAdd : Vector3(0.0f);
    transform().SetPosition(target->position() + offset);
}

REGISTER_COMPONENT(AttachBehaviour, TransformBehaviour, FIELD(AttachBehaviour, target),
                   FIELD(AttachBehaviour, allowAddPosition));
