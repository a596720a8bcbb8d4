#pragma once
// NavMeshAgent: walks its object over the navigation mesh to a destination.
//
// Placement: an enabled agent on an active object stands on the mesh when the mesh
// passes within (radius + the baking radius) of its position sideways and half its
// height up or down; it is then moved onto that nearest point. It is placed again
// after every bake of the mesh (a walkable scene loaded or unloaded), after Warp,
// and when something else moved its transform; an agent with no mesh near it is off
// the mesh, and one whose ground went away with a scene loses its path.
//
// Paths are found inside SetDestination, so `pathPending` never holds. Movement runs
// in the frame's animation step, on game time: the agent speeds up by `acceleration`
// to `speed`, brakes so that it comes to rest at `stoppingDistance` short of the
// destination, follows the path's corners and turns its object to face where it
// walks at `angularSpeed`. The same frames give the same walk.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class NavMeshAgent : public Behaviour {
public:
    // Finds a path to the point of the mesh nearest `target`; false, with the old
    // path kept, when the agent is off the mesh (or disabled or inactive), no mesh
    // lies near `target`, or the mesh does not connect the two.
    bool SetDestination(Vector3 target);
    // Moves the agent onto the mesh at `position` (its nearest point), dropping its
    // path; false, with nothing changed, when no mesh lies near `position`.
    bool Warp(Vector3 position);

    [[nodiscard]] bool isOnNavMesh();
    // The end of the current path; the agent's own position when it has none; all
    // infinite while it is off the mesh.
    [[nodiscard]] Vector3 destination();
    // Along the path; 0 without a path, infinite off the mesh.
    [[nodiscard]] float remainingDistance();
    [[nodiscard]] bool pathPending() const { return false; }

    float speed = 3.5f;                // metres per second
    float acceleration = 8.0f;         // metres per second squared; 0 or less: full speed at once
    float angularSpeed = 120.0f;       // degrees per second
    float stoppingDistance = 0.0f;     // metres short of the destination where it comes to rest
    float height = 2.0f;               // metres
    float radius = 0.5f;               // metres
    bool isStopped = false;            // holds the agent where it is, keeping its path

protected:
    void OnCreated() override;
    // Disabling or deactivating the agent takes it off the mesh and drops its path.
    void OnDeactivated() override;

private:
    friend class NavigationSystem;
    // One animation step of `seconds` game time.
    void Advance(float seconds);
    // Brings the placement in line with the mesh, the object and the flags.
    void Refresh();
    bool Place(Vector3 at);
    bool Plan(Vector3 target);
    void DropPath();
    void Turn(Vector3 direction, float seconds);
    [[nodiscard]] Vector3 SearchExtents() const;
    [[nodiscard]] float PathLeft() const;

    bool isPlaced = false;
    int placedAtBake = -1;             // the bake the placement was made on
    Vector3 position{0.0f};            // on the mesh; written to the transform
    bool hasRoute = false;
    Vector3 goal{0.0f};                // the path's end, on the mesh
    std::vector<Vector3> corners;      // corners[0] is where the path started
    size_t nextCorner = 0;
    float currentSpeed = 0.0f;
    bool isAtRest = false;             // reached the point stoppingDistance short of the end
};
