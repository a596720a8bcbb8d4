#pragma once
// Marks a body part of a ragdoll. Each part hangs from its neighbour toward the
// body's root, `m_connect`.

#include "framework/components/TransformBehaviour.h"

class RagdollJoint : public TransformBehaviour {
public:
    // Set in content, else found at creation: the nearest other part above this one,
    // or without one the first part below it.
    Ref<RagdollJoint> m_connect;

    void OnCreated() override;
};
