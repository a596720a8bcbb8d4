/*
 * Links body parts into a ragdoll. On creation each part without a preset m_connect picks a
 * neighbour, the nearest part above it or else the first one found below, and Join later turns
 * these choices into physics joints. For a chain of hips, spine and head, the hips pick the spine,
 * the spine the hips and the head the spine.
 */
#include "stage/targets/RagdollJoint.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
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

void RagdollJoint::Join(const std::vector<RagdollJoint*>& parts, Vector3 push) {
    // The second pass links parts whose neighbour stood later in the list and had no Rigidbody
    // yet.
    for (int pass = 0; pass < 2; ++pass) {
        for (RagdollJoint* part : parts) {
            GameObject& object = part->gameObject();
            CharacterJoint* joint = object.GetComponent<CharacterJoint>();
            if (!joint) {
                Rigidbody* body = object.GetComponent<Rigidbody>();
                if (!body) body = &object.AddComponent<Rigidbody>();
                // Pushed only while the joint is missing, so the second pass does not push again.
                body->AddForce(push);
                joint = &object.AddComponent<CharacterJoint>();
            }
            if (joint->connectedBody || !part->m_connect) continue;
            if (Rigidbody* link = part->m_connect->gameObject().GetComponent<Rigidbody>()) joint->connectedBody = link;
        }
    }
}

REGISTER_COMPONENT(RagdollJoint, TransformBehaviour, FIELD(RagdollJoint, m_connect));
