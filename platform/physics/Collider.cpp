/*
 * Enters colliders in the physics world for their lifetime and registers their fields as component
 * data.
 */
#include "platform/physics/Collider.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

// Picks this collider out of a full RaycastAll, so it costs as much as a ray against everything on
// the line. On a miss hit keeps its old value.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Every hit along the ray, of every layer and kind, then this collider's own.
    for (const RaycastHit& candidate :
         Physics::RaycastAll(ray, maxDistance, Physics::AllLayers, QueryTriggerInteraction::Collide))
        if (candidate.collider.Raw() == this) {
            hit = candidate;
            return true;
        }
    return false;
}

Collider::~Collider() {
    if (entry) PhysicsWorld::Get().Remove(*this);
}

void Collider::EngineCreated() { PhysicsWorld::Get().Add(*this); }

void Collider::EngineDestroying() { PhysicsWorld::Get().Remove(*this); }

// enabled goes through its setter, not a plain field, so that a change is noted in SceneChanges.
REGISTER_COMPONENT(Collider, Component, Property("enabled", &Collider::enabled, &Collider::SetEnabled),
                   FIELD(Collider, center), FIELD(Collider, isTrigger));
REGISTER_COMPONENT(BoxCollider, Collider, FIELD(BoxCollider, size));
REGISTER_COMPONENT(SphereCollider, Collider, FIELD(SphereCollider, radius));
REGISTER_COMPONENT(CapsuleCollider, Collider, FIELD(CapsuleCollider, radius), FIELD(CapsuleCollider, height),
                   FIELD(CapsuleCollider, direction));
