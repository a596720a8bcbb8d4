#pragma once
// Drives the navigation agent on its own object. The object stays hidden from its
// creation until ON sends it somewhere; it walks to that point on the mesh and keeps
// a one-shot arrival callback, which subclasses fire through Arrive when they judge
// that the agent has arrived (this class never decides arrival itself).

#include "framework/components/TransformBehaviour.h"
#include "framework/data/tagTransform.h"
#include "framework/messages/tagCallback.h"
#include "platform/core/Math.h"

class NavMeshAgent;

class NavmeshBehaviour : public TransformBehaviour {
public:
    // The first one created (null once it is destroyed).
    [[nodiscard]] static NavmeshBehaviour* Get();

    // Runs while the transform is not cached: caches it and the agent, then hides the object.
    void OnCreated() override;
    // Detaches the object to the scene root and, when it has an agent, shows it and sends
    // the agent to `point` (world position); an agent off the mesh logs a line and is hidden again.
    virtual void ON(Vector3 point);
    void OFF();
    // Runs the stored arrival callback once and drops it; neither stops nor hides the agent.
    virtual void Arrive();
    virtual void Stop() {}
    // Replaces the arrival callback; a null func changes nothing.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});

    // wParam a Vector3: the agent's new destination when it stands on the mesh, else the object hides.
    void funcSetDestination(Var wParam, Var lParam);
    // wParam a float: the agent's speed.
    void funcSetSpeed(Var wParam, Var lParam);
    // Changes this component's enabled flag only when it differs.
    void Enable(bool enable = true);
    // wParam a bool: Enable(wParam); anything else: Enable(true).
    void funcEnable(Var wParam, Var lParam);

    // The agent's height; 0 without an agent.
    [[nodiscard]] float Height() const;
    [[nodiscard]] NavMeshAgent* Agent() const;
    [[nodiscard]] Vector3 GetPosition();
    // The agent stands on the mesh with its stop flag set (not "has arrived").
    [[nodiscard]] bool IsStop() const;

protected:
    void OnDestroyed() override;
    // Detaches the object to the scene root and records where it stands.
    void OnBegin() override;

    tagTransform origin_transform;   // position and rotation at the first frame

private:
    static inline Ref<NavmeshBehaviour> This;
    Ref<NavMeshAgent> m_navmeshAgent;
    tagCallback callback;
};
