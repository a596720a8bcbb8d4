/*
 * Slips a new parent in between the object and its old one and turns only that parent, so the
 * object swings round a fixed point.
 */
#include "stage/aim/ScavengerCameraRotationAttach.h"

#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ScavengerCameraRotationAttach::OnBegin() {
    MessageQueue::Skip(Callback(this, &ScavengerCameraRotationAttach::funcInitialize), 1);
}

void ScavengerCameraRotationAttach::funcInitialize(Var, Var) {
    const ::Transform* source = m_source.Get();
    ::Transform* own = Transform();
    if (!source) {
        Log::Warning("ScavengerCameraRotationAttach: [%s] has no source, follows nothing", name().c_str());
        return;
    }
    GameObject& pivot = GameObject::Create(name() + " Pivot");
    ::Transform& dest = pivot.transform();
    dest.SetParent(own->parent(), false);
    dest.SetPosition(source->position());
    dest.SetRotation(source->rotation());
    // Attached only once the pivot has its pose, so the object keeps its place in the world and
    // its offset is measured from the pivot's final position.
    own->SetParent(&dest, true);
    m_dest = &dest;
}

void ScavengerCameraRotationAttach::LateTick() {
    ::Transform* dest = m_dest.Get();
    const ::Transform* source = m_source.Get();
    // The pivot stays null until the set-up has run, and for good if that found no source.
    if (dest && source) dest->SetRotation(source->rotation());
}

REGISTER_COMPONENT(ScavengerCameraRotationAttach, TransformBehaviour, FIELD(ScavengerCameraRotationAttach, m_source));
