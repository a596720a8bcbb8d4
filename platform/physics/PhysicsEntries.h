#pragma once
// The physics world's records of colliders, bodies and joints, and the conversions
// between our math types and Bullet's. Only the physics module's sources include it.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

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
    BodyEntry* body = nullptr;           // the rigid body on the same object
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
};

// A solid collider's part in its body's compound shape.
struct BodyPart {
    ColliderShape shape;
    Vector3 center{0.0f};
    Vector3 scale{1.0f};
    bool operator==(const BodyPart&) const = default;
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btEmptyShape empty;                  // the shape of a body without solid colliders
    std::vector<BodyPart> partsKey;
    bool built = false;
    bool inWorld = false;
    bool kinematicKey = false;
    float massKey = 0.0f;
    bool placed = false;                 // written back at least once (or placed from its transform)
    Vector3 lastPosition{0.0f};          // the pose last written to (or read from) the transform
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct JointEntry {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;              // null: tied to the world
};

// Builds a Bullet shape of world size for a collider kind, dimensions and world scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale);
