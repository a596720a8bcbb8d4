/*
 * Enters the joint in the physics world when the engine creates it and takes it out when the
 * engine destroys it.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

CharacterJoint::~CharacterJoint() {
    // Catches a joint that dies while the world still holds its entry.
    if (entry) PhysicsWorld::Get().Remove(*this);
}

void CharacterJoint::EngineCreated() { PhysicsWorld::Get().Add(*this); }

void CharacterJoint::EngineDestroying() { PhysicsWorld::Get().Remove(*this); }

REGISTER_COMPONENT(CharacterJoint, Component, FIELD(CharacterJoint, connectedBody), FIELD(CharacterJoint, anchor),
                   FIELD(CharacterJoint, axis), FIELD(CharacterJoint, swingAxis), FIELD(CharacterJoint, swingLimit),
                   FIELD(CharacterJoint, twistLimit));
