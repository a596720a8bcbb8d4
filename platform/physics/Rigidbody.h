#pragma once
// Rigidbody: puts its object under the physics world's control. Its shape is made of
// the enabled solid colliders on its own object; each fixed step moves the object's
// transform to where the body went. A body moved by code (its transform written) is
// carried there before the next step, keeping its velocity. Kinematic bodies follow
// their transform and block dynamic ones; neither gravity nor forces move them.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

struct BodyEntry;

// How AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, spread over the next fixed step (mass counts)
    Acceleration,    // metres per second squared over the next fixed step (mass ignored)
    Impulse,         // newton seconds, at once (mass counts)
    VelocityChange,  // metres per second, at once (mass ignored)
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;
    // World velocity in metres per second.
    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` with `force` at the explosion's middle,
    // falling off linearly to nothing at `radius` (the body's distance is measured
    // to its position); a radius of 0 or less reaches any distance at full force.
    // `upwardsModifier` lowers the point the push comes from by that many metres,
    // which lifts bodies. Bodies farther than `radius` are not touched.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    float mass = 1.0f;          // kilograms; values below 1e-4 read as 1e-4
    bool isKinematic = false;
    bool useGravity = true;

protected:
    void EngineCreated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsWorld;
    BodyEntry* entry = nullptr;     // the world's record while it is registered
    Vector3 initialVelocity{0.0f};  // set before the body joined the world
};
