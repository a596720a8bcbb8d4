#pragma once
// CharacterJoint: ties its object's Rigidbody to `connectedBody` (or to the world
// when that is empty) at `anchor`, as the limbs of a ragdoll are tied: the bodies keep
// the anchor point in common and may turn about it within a cone of `swingLimit`
// degrees around `axis` and twist up to `twistLimit` degrees either way. The linked
// bodies do not collide with each other. It takes effect once both bodies are in the
// physics world, also when added at run time, and ends with either body.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Rigidbody;
struct JointEntry;

class CharacterJoint final : public Component {
public:
    ~CharacterJoint() override;
    Ref<Rigidbody> connectedBody;      // empty: tied to the world
    Vector3 anchor{0.0f};              // in the object's local space
    Vector3 axis{1.0f, 0.0f, 0.0f};    // twist axis, local
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    float swingLimit = 45.0f;          // degrees
    float twistLimit = 20.0f;          // degrees, either way

protected:
    void EngineCreated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsWorld;
    JointEntry* entry = nullptr;
};
