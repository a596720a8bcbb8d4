/*
 * Reads the muzzle's world position, giving the zero vector when there is no transform.
 */
#include "stage/weapons/MuzzleBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

Vector3 MuzzleBehaviour::GetPosition() {
    const ::Transform* own = Transform();
    return own ? own->position() : Vector3(0.0f);
}

REGISTER_COMPONENT(MuzzleBehaviour, TransformBehaviour);
