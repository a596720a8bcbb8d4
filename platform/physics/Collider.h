#pragma once
// Collider: a solid or trigger volume of a game object in the physics world, and its
// three kinds (box, sphere, capsule). Which layer it is on is its object's layer.
//
// Sizes are in the object's local space: the world volume follows the transform's
// position, rotation and scale (a sphere takes the largest scale axis, a capsule's
// radius the larger of the two axes across it). Before each query and each physics
// step the world reads the fields and transforms again when any counted write
// (Tracked) happened since its last read, so a collider changed or moved by code or
// animation is found where it is now. A collider counts while it is
// enabled and its object active in the hierarchy.

#include "platform/core/Math.h"
#include "platform/core/Tracked.h"
#include "platform/scene/Component.h"

class Rigidbody;
struct ColliderEntry;
struct Ray;
struct RaycastHit;

// The kind and local dimensions of a collider's volume.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 size{1.0f};     // box: edge lengths
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule: end to end, caps included
    int direction = 1;      // capsule: its axis, 0 = x, 1 = y, 2 = z
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    [[nodiscard]] bool enabled() const { return isEnabled; }
    void SetEnabled(bool value) {
        if (isEnabled != value) SceneChanges::Note();
        isEnabled = value;
    }
    // The rigid body on the collider's own object, null when it has none.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    [[nodiscard]] virtual ColliderShape Shape() const = 0;
    // The ray against this collider alone (whatever its layer, trigger or not):
    // true with the hit when it meets the volume within `maxDistance`.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    Tracked<Vector3> center{Vector3(0.0f)};   // local offset of the volume's middle
    Tracked<bool> isTrigger{false}; // reports zone callbacks instead of blocking bodies

    ~Collider() override;

protected:
    Collider() = default;
    void EngineCreated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsWorld;
    bool isEnabled = true;
    ColliderEntry* entry = nullptr;   // the world's record while it is registered
};

class BoxCollider final : public Collider {
public:
    [[nodiscard]] ColliderShape Shape() const override { return {.kind = ColliderShape::Kind::Box, .size = size}; }
    Tracked<Vector3> size{Vector3(1.0f)};
};

class SphereCollider final : public Collider {
public:
    [[nodiscard]] ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .radius = radius};
    }
    Tracked<float> radius{0.5f};
};

class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .radius = radius, .height = height, .direction = direction};
    }
    Tracked<float> radius{0.5f};
    Tracked<float> height{2.0f};   // end to end; below twice the radius it is a sphere
    Tracked<int> direction{1};     // 0 = x, 1 = y, 2 = z; others read as y
};
