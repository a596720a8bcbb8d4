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
// A callback reaches only the behaviours whose class overrides it (a resting pair of
// objects whose behaviours take no OnZoneStay costs a comparison of component ids).
//
// Links are cached and rebuilt on change: each collider's body, each body's colliders
// and each joint's own body when a collider, body or joint comes or goes; a body's
// shape when one of its colliders changed its part; the write-back order (parents
// first) when a body's depth in its hierarchy changed. A body with one solid collider
// at its origin takes that collider's shape itself, several take a compound. A body's
// transform is read for a move by code only when a level of its chain differs from
// what was last placed or written back; a sleeping body is written back only when a
// body above it was (so that it does not travel with its parent); a collider on a
// body's own object is placed from the body's pose while its chain is evenly scaled,
// and a body below a body written just before it is written from that one's pose.
// A step in which nothing moved writes nothing.
//
// Internal to the platform's physics, like PhysicsEntries.h: game code reaches the
// world through Collider, Rigidbody, CharacterJoint and Physics.

#ifndef SNIPER_PLATFORM_INTERNALS
#error "platform/physics/PhysicsWorld.h is internal to the platform's physics; use Collider, Rigidbody and Physics"
#endif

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
struct ColliderEntry;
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
    // `mayHaveMoved`: something was written since the poses last agreed, so each
    // body's transform is read again for a move by code.
    void SyncBody(BodyEntry& entry, bool mayHaveMoved);
    void RebuildBodyShape(BodyEntry& entry);
    void SyncJoints(bool tearDownOnly);
    void DropJointsOf(BodyEntry& body);
    void WriteBackBodies();
    // True when a body in the world is awake (kinematic bodies never sleep).
    [[nodiscard]] bool AnyBodyAwake() const;
    void UpdateZones();
    // The pairs of triggers and colliders touching now, sorted (see UpdateZones).
    void FindZonePairs(std::vector<ZonePair>& now);
    // Whether a trigger and another collider in the world touch now.
    bool Touches(ColliderEntry& trigger, ColliderEntry& other);
    // Tells the behaviours of `self`'s object that take `kind` about `other`.
    void Send(const Ref<Collider>& self, const Ref<Collider>& other, int kind);
    // Whether a behaviour of the collider's object takes `kind`.
    static bool Listens(ColliderEntry& entry, int kind);
    static void RefreshListeners(ColliderEntry& entry);

    std::unique_ptr<State> state;
    bool installed = false;
};
