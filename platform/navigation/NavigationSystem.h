#pragma once
// NavigationSystem: the run's navigation mesh and agents. It joins the running
// engine when the first shape or agent is made. The mesh is baked from the shapes
// that count (NavMeshShape) whenever one was made, switched or destroyed since the
// last bake, lazily: just before the next query or agent step, so a scene load
// that makes many shapes bakes once. Every bake re-places the agents on the new mesh.
// Agents advance in the frame's animation step, in the order they were created.

#include "platform/core/Ref.h"
#include "platform/loop/Engine.h"
#include "platform/navigation/NavMeshData.h"

#include <memory>
#include <vector>

class NavMeshAgent;
class NavMeshShape;

class NavigationSystem : public EngineSystem {
public:
    // The run's system, joined to the running engine on first use.
    static NavigationSystem& Get();

    void AddShape(NavMeshShape& shape);
    void RemoveShape(NavMeshShape& shape);
    void MarkForRebake() { needsBake = true; }
    void AddAgent(NavMeshAgent& agent);

    // The current mesh, baked first when the shapes changed; null when nothing counts
    // as walkable.
    const NavMeshData* Mesh();
    // Grows with every bake, so an agent knows when to place itself again.
    [[nodiscard]] int BakeCount() const { return bakeCount; }

    void Animate() override;

private:
    friend struct NavigationReset;
    void Reset();

    std::vector<Ref<NavMeshShape>> shapes;   // creation order
    std::vector<Ref<NavMeshAgent>> agents;   // creation order
    std::vector<Ref<NavMeshAgent>> stepping; // the agents of the step running, kept for its buffer
    std::unique_ptr<NavMeshData> mesh;
    bool needsBake = false;
    bool installed = false;
    int bakeCount = 0;
};
