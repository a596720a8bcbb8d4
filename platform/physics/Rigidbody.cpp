/*
 * Reads and changes a body's motion through its Bullet record. Changes first sync the scene into
 * the world, so that they act on the body as the scene now stands. With no body in the world,
 * SetVelocity stores the value for velocity() to return, while forces are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

Vector3 Rigidbody::velocity() const {
    if (entry && entry->inWorld) return FromBullet(entry->rigid->getLinearVelocity());
    return initialVelocity;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (!IsAlive()) return;
    BodyEntry* body = PhysicsWorld::Get().SyncBodies(this);
    if (!body) {
        initialVelocity = value;
        return;
    }
    if (isKinematic) return;
    body->rigid->setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so a new velocity would have no effect until something
    // woke it.
    body->rigid->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsAlive() || isKinematic) return;
    BodyEntry* body = PhysicsWorld::Get().SyncBodies(this);
    if (!body) return;
    btRigidBody& rigid = *body->rigid;
    const float bodyMass = std::max(mass, 1e-4f);
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(ToBullet(force)); break;
    // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 2 kg is applied as 6 N.
    case ForceMode::Acceleration: rigid.applyCentralForce(ToBullet(force * bodyMass)); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(ToBullet(force)); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(force)); break;
    }
    rigid.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
    if (!IsAlive() || isKinematic) return;
    BodyEntry* body = PhysicsWorld::Get().SyncBodies(this);
    if (!body) return;
    const Vector3 at = FromBullet(body->rigid->getWorldTransform().getOrigin());
    const float distance = glm::distance(at, position);
    if (radius > 0.0f && distance > radius) return;
    // With force 100 and radius 10, a body 4 metres away gets 0.6 of it, 60.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered point; the falloff above keeps the true distance.
    Vector3 away = at - (position - Vector3(0.0f, upwardsModifier, 0.0f));
    // A body exactly at that point has no direction to normalize, so it goes straight up.
    away = glm::length(away) > 1e-6f ? glm::normalize(away) : Vector3(0.0f, 1.0f, 0.0f);
    AddForce(away * (force * falloff), mode);
}

Rigidbody::~Rigidbody() {
    if (entry) PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::EngineCreated() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::EngineDestroying() { PhysicsWorld::Get().Remove(*this); }

REGISTER_COMPONENT(Rigidbody, Component, FIELD(Rigidbody, mass), FIELD(Rigidbody, isKinematic),
                   FIELD(Rigidbody, useGravity));
