#pragma once
// The physics world's records of colliders, bodies and joints, and the conversions
// between our math types and Bullet's. Internal to the platform's physics: only its
// own sources include it (the platform library is built with SNIPER_PLATFORM_INTERNALS;
// a platform test that must look inside defines it before the include).

#ifndef SNIPER_PLATFORM_INTERNALS
#error "platform/physics/PhysicsEntries.h is internal to the platform's physics; use Collider, Rigidbody and Physics"
#endif

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

class Behaviour;
class CharacterJoint;
class GameObject;
class Rigidbody;
class Transform;
struct BodyEntry;

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// One level of a transform chain as last read: a collider is re-placed only when a
// level of its chain changed (values or parent).
struct TransformLink {
    const Transform* transform = nullptr;
    const Transform* parent = nullptr;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    // On a chain's first link: the transform's placement stamp when the chain was read.
    uint64_t placedAt = 0;
};

// The zone callbacks, as bits.
constexpr uint8_t zoneEnterBit = 1, zoneStayBit = 2, zoneExitBit = 4;

// The zone callbacks the behaviour's class overrides (zone...Bit): read from the
// function a call would run, against the one a plain behaviour runs, so overrides
// inherited from a base class count too. Every one where the compiler gives no way
// to tell (then every behaviour is told, as if it took them all).
uint8_t OverriddenZoneCallbacks(Behaviour& behaviour);

// A behaviour of a collider's object whose class overrides zone callbacks.
struct ZoneListener {
    Behaviour* behaviour = nullptr;   // valid while the object's component ids match `componentIds`
    uint8_t kinds = 0;                // the zone callbacks it overrides (zone...Bit)
};

// A solid collider's part in its body's compound shape.
struct BodyPart {
    ColliderShape shape;
    Vector3 center{0.0f};
    Vector3 scale{1.0f};
    bool operator==(const BodyPart&) const = default;
};

struct ColliderEntry {
    Collider* collider = nullptr;
    const GameObject* object = nullptr;        // the collider's, cached for the per-query check
    const Transform* transform = nullptr;
    uint64_t id = 0;                     // stable order of zone pairs
    std::unique_ptr<btCollisionObject> bullet;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape shapeKey;
    Vector3 centerKey{0.0f};
    Vector3 scale{1.0f};                 // world scale of the collider's object
    Vector3 shapeScale{1.0f};            // the world scale `shape` was built for
    bool hasShape = false;
    std::vector<TransformLink> chain;
    BodyEntry* body = nullptr;           // the rigid body on the same object (linked on change)
    int layerBit = 1;
    bool trigger = false;
    bool inWorld = false;
    bool queryOnly = false;              // in the world for queries and zones, never pushes bodies
    uint32_t stamp = 0;                  // marks the entry as reported by the current overlap query
    // Placement, shape, trigger flag or presence in the world changed since the last
    // zone update: the pairs it is part of are tested again.
    bool changed = true;
    // A trigger's touching colliders at the last zone update (valid once zoneKnown).
    std::vector<ColliderEntry*> zoneTouching;
    bool zoneKnown = false;
    // Who on the object takes zone callbacks, read again when its components change
    // (their instance ids, which are never reused, differ from `componentIds`).
    std::vector<int> componentIds;
    std::vector<ZoneListener> listeners;
    uint8_t listenKinds = 0;             // the union of the listeners' kinds
    bool listenersKnown = false;
    uint64_t listenersAt = 0;            // the component change count they were last checked at

    // This collider's part in its body, as it stands after the last sync.
    [[nodiscard]] bool IsBodyPart() const { return inWorld && !trigger; }
    [[nodiscard]] BodyPart Part() const { return {shapeKey, centerKey, scale}; }
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    uint64_t id = 0;                     // registration order: ties in the write-back order
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;   // only for several parts
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btEmptyShape empty;                  // the shape of a body without solid colliders
    std::vector<BodyPart> partsKey;
    // The colliders on the body's object (solid or not), linked when colliders or
    // bodies come or go; `partsChanged` when one of them changed its part since the
    // shape was built.
    std::vector<ColliderEntry*> colliders;
    bool partsChanged = true;
    bool built = false;
    bool inWorld = false;
    bool kinematicKey = false;
    float massKey = 0.0f;
    bool placed = false;                 // written back at least once (or placed from its transform)
    Vector3 lastPosition{0.0f};          // the pose last written to (or read from) the transform
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Where the simulated body sits in the transform's axes: the middle of a single
    // part off the origin, its centre of mass (else the origin). The simulation's pose
    // is the transform's moved by it.
    Vector3 massOffset{0.0f};
    std::vector<TransformLink> chain;    // the transform's chain as it stood then
    int depth = -1;                      // transform depth at the last write-back
};

struct JointEntry {
    CharacterJoint* joint = nullptr;
    BodyEntry* own = nullptr;            // the body on the joint's object (linked on change)
    std::unique_ptr<btConeTwistConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;              // null: tied to the world
};

// Builds a Bullet shape of world size for a collider kind, dimensions and world scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale);
