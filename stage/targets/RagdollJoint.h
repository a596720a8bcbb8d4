#pragma once
// Marks a body part of a ragdoll. Each part hangs from its neighbour toward the
// body's root, `m_connect`.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"

#include <vector>

class RagdollJoint : public TransformBehaviour {
public:
    // Set in content, else found at creation: the nearest other part above this one,
    // or without one the first part below it.
    Ref<RagdollJoint> m_connect;

    void OnCreated() override;

    // Turns the parts into a ragdoll, in their order: a part without a character joint
    // gets a rigid body (when it has none) pushed by `push`, then its joint; each joint
    // without a body on its other end ties to its link's body. A second pass ties the
    // parts whose link only got its body later in the first.
    static void Join(const std::vector<RagdollJoint*>& parts, Vector3 push);
};
