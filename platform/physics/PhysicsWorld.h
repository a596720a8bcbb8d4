#pragma once
// PhysicsWorld: the Bullet world behind the physics components and queries, and the
// engine system that steps it. It joins the running engine when the first collider,
// body or joint is created and starts empty with every run.
//
// Each fixed step (frame loop step 3, after OnPhysicsStep): the scene is synced into
// the world (transforms, sizes, flags, bodies and joints added at run time), the
// world steps, moved bodies write their pose back to their transforms, and trigger
// overlaps are compared with the previous step's: OnZoneEnter when a pair starts
// touching, OnZoneStay on every later step while it touches, OnZoneExit once when it
// stops (also when one side is disabled or deactivated). A collider that is destroyed
// ends its pairs without an exit. Zone callbacks go to the enabled, active behaviours
// of both objects, each told about the other side's collider; any collider touching a
// trigger counts (a rigid body is not needed), colliders of one object never pair.

#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class CharacterJoint;
class Rigidbody;
struct BodyEntry;
struct ZonePair;

class PhysicsWorld final : public EngineSystem {
public:
    // The run's world (made on first use).
    static PhysicsWorld& Get();
    ~PhysicsWorld() override;
    // Starts the run's world empty (every new engine).
    void Reset();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    // Brings the colliders' placement, sizes and flags in line with the scene.
    void SyncColliders();
    // Colliders, then bodies and joints; the body of `wanted` is returned (null when
    // it is not in the world: inactive or not registered).
    BodyEntry* SyncBodies(Rigidbody* wanted = nullptr);

    btDiscreteDynamicsWorld& Bullet();
    // The collider of a Bullet object of this world, null for anything else.
    static Collider* ColliderOf(const btCollisionObject* object);

    void PhysicsStep(float seconds) override;

private:
    PhysicsWorld();
    struct State;
    void Install();
    void RefreshAttachments();
    void SyncCollider(ColliderEntry& entry);
    void SyncBody(BodyEntry& entry);
    void RebuildBodyShape(BodyEntry& entry);
    void SyncJoints(bool tearDownOnly);
    void DropJointsOf(BodyEntry& body);
    void WriteBackBodies();
    void UpdateZones();
    // Whether a trigger and another collider in the world touch now.
    bool Touches(ColliderEntry& trigger, ColliderEntry& other);
    static void Deliver(const ZonePair& pair, int kind);

    std::unique_ptr<State> state;
    bool installed = false;
};
