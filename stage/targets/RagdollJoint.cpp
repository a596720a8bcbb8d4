#include "stage/targets/RagdollJoint.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace {

RagdollJoint* PartAbove(const RagdollJoint& self) {
    for (const ::Transform* at = self.transform().parent(); at; at = at->parent())
        for (RagdollJoint* part : at->gameObject().GetComponents<RagdollJoint>())
            if (part != &self) return part;
    return nullptr;
}

RagdollJoint* PartBelow(const RagdollJoint& self) {
    for (RagdollJoint* part : self.gameObject().GetComponentsInChildren<RagdollJoint>(true))
        if (part != &self) return part;
    return nullptr;
}

}  // namespace

void RagdollJoint::OnCreated() {
    TransformBehaviour::OnCreated();
    if (m_connect) return;
    RagdollJoint* neighbour = PartAbove(*this);
    m_connect = neighbour ? neighbour : PartBelow(*this);
}

REGISTER_COMPONENT(RagdollJoint, TransformBehaviour, FIELD(RagdollJoint, m_connect));
