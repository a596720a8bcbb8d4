/*
 * Moves an object through its navigation agent, with the object's active state as the on/off
 * switch. Set-up caches the transform and the agent and hides the object; ON detaches it, shows it
 * and gives the agent a destination, while OFF or an agent off the mesh hides it again. The
 * arrival callback is stored by SetCallback and used up by Arrive. The func methods take boxed
 * values and check the type before unpacking.
 */
#include "framework/components/NavmeshBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"

namespace {
void ToSceneRoot(::Transform& own) {
    if (own.parent()) own.SetParent(nullptr, true);
}
}  // namespace

NavmeshBehaviour* NavmeshBehaviour::Get() { return This.Get(); }

void NavmeshBehaviour::OnCreated() {
    // The cached transform marks the set-up as done. Without this test a repeated run would hide
    // an object that ON has already shown.
    if (m_transform) return;
    if (!This) This = this;
    SetUpTransform();
    m_navmeshAgent = GetComponent<NavMeshAgent>();
    LibraryBase::Inactive(_GameObject());
}

void NavmeshBehaviour::OnDestroyed() {
    // Only the published instance empties the slot, so a second one going away leaves the first in
    // place.
    if (This.Get() == this) This.Reset();
}

void NavmeshBehaviour::OnBegin() {
    ::Transform* own = Transform();
    if (!own) return;
    ToSceneRoot(*own);
    origin_transform.Set(own);
}

void NavmeshBehaviour::ON(Vector3 point) {
    // The set-up hides the object, so it has to be finished before the object is shown below.
    if (!m_transform) OnCreated();
    ::Transform* own = Transform();
    if (!own) return;
    ToSceneRoot(*own);
    if (!m_navmeshAgent) return;
    LibraryBase::Active(_GameObject());
    if (m_navmeshAgent->isOnNavMesh()) {
        m_navmeshAgent->SetDestination(point);
        return;
    }
    Log::Warning("NavmeshBehaviour: [%s] its agent is not on a navigation mesh, hiding it", name().c_str());
    LibraryBase::Inactive(_GameObject());
}

void NavmeshBehaviour::OFF() { LibraryBase::Inactive(_GameObject()); }

void NavmeshBehaviour::Arrive() {
    if (!callback.Is()) return;
    // Dropped before the call, so a callback that stores the next one keeps it.
    tagCallback arrived = callback;
    callback.Reset();
    arrived.Call();
}

void NavmeshBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) { callback.Set(func, wParam, lParam); }

void NavmeshBehaviour::funcSetDestination(Var wParam, Var) {
    if (!wParam.Is<Vector3>()) return;
    // Unlike ON, this neither shows nor detaches the object; it only redirects an agent that is
    // already on the mesh.
    if (m_navmeshAgent && m_navmeshAgent->isOnNavMesh()) {
        m_navmeshAgent->SetDestination(wParam.As<Vector3>());
        return;
    }
    LibraryBase::Inactive(_GameObject());
}

void NavmeshBehaviour::funcSetSpeed(Var wParam, Var) {
    if (!wParam.Is<float>() || !m_navmeshAgent) return;
    m_navmeshAgent->speed = wParam.As<float>();
}

void NavmeshBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void NavmeshBehaviour::funcEnable(Var wParam, Var) { Enable(wParam.Is<bool>() ? wParam.As<bool>() : true); }

float NavmeshBehaviour::Height() const { return m_navmeshAgent ? m_navmeshAgent->height : 0.0f; }

NavMeshAgent* NavmeshBehaviour::Agent() const { return m_navmeshAgent.Get(); }

Vector3 NavmeshBehaviour::GetPosition() {
    ::Transform* own = Transform();
    return own ? own->position() : Vector3(0.0f);
}

bool NavmeshBehaviour::IsStop() const {
    return m_navmeshAgent && m_navmeshAgent->isOnNavMesh() && m_navmeshAgent->isStopped;
}

REGISTER_COMPONENT(NavmeshBehaviour, TransformBehaviour);
