/*
 * Walks an agent along corners planned on the navigation mesh, keeping its own position and
 * writing it to the transform. The state queries, SetDestination, Warp and Advance start with
 * Refresh, which calls Place when the agent is unplaced, the mesh was baked again or the transform
 * was moved. Place snaps to the mesh and has Plan renew a route that exists; Plan fills the
 * corners, and Advance uses them up through nextCorner.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float infinity = std::numeric_limits<float>::infinity();
// A transform further than this from where the agent last put it was moved by someone else.
constexpr float movedMeters = 1e-3f;
// Closer than this to its resting point the agent counts as at rest there (float
// steps near the end could otherwise stay a hair short of it).
constexpr float restSlackMeters = 1e-3f;
}  // namespace

void NavMeshAgent::OnCreated() { NavigationSystem::Get().AddAgent(*this); }

void NavMeshAgent::OnDeactivated() {
    isPlaced = false;
    DropPath();
}

bool NavMeshAgent::isOnNavMesh() {
    Refresh();
    return isPlaced;
}

Vector3 NavMeshAgent::destination() {
    Refresh();
    if (!isPlaced) return Vector3(infinity);
    return hasRoute ? goal : position;
}

float NavMeshAgent::remainingDistance() {
    Refresh();
    if (!isPlaced) return infinity;
    if (!hasRoute) return 0.0f;
    // At rest up to a millimetre too much may remain, so the result is capped: with
    // stoppingDistance 2 and 2.0005 left it gives 2.
    return isAtRest ? std::min(PathLeft(), std::max(stoppingDistance, 0.0f)) : PathLeft();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    Refresh();
    if (!isPlaced) return false;
    return Plan(target);
}

bool NavMeshAgent::Warp(Vector3 to) {
    Refresh();
    if (!isActiveAndEnabled()) return false;
    const NavMeshData* mesh = NavigationSystem::Get().Mesh();
    NavMeshData::PolyRef polygon = 0;
    Vector3 onMesh;
    if (!mesh || !mesh->FindNearest(to, SearchExtents(), polygon, onMesh)) return false;
    // Dropped before Place, which would otherwise plan the old route again from the new spot.
    DropPath();
    return Place(onMesh);
}

void NavMeshAgent::Refresh() {
    if (!isActiveAndEnabled()) {
        isPlaced = false;
        return;
    }
    NavigationSystem& navigation = NavigationSystem::Get();
    // Called before BakeCount is read, so that a bake made during this call already counts in the
    // comparison below.
    navigation.Mesh();
    const Vector3 now = transform().position();
    const bool moved = glm::length(now - position) > movedMeters;
    // An agent off the mesh never leaves here, so it searches for ground again on each call.
    if (isPlaced && placedAtBake == navigation.BakeCount() && !moved) return;
    Place(now);
}

bool NavMeshAgent::Place(Vector3 at) {
    NavigationSystem& navigation = NavigationSystem::Get();
    const NavMeshData* mesh = navigation.Mesh();
    placedAtBake = navigation.BakeCount();
    NavMeshData::PolyRef polygon = 0;
    Vector3 onMesh;
    if (!mesh || !mesh->FindNearest(at, SearchExtents(), polygon, onMesh)) {
        isPlaced = false;
        DropPath();
        return false;
    }
    isPlaced = true;
    position = onMesh;
    transform().SetPosition(position);
    // The old corners may run over ground that is gone: find the way again.
    if (hasRoute && !Plan(goal)) DropPath();
    return true;
}

// Works on locals and writes the members only once both ends and the path are found, so a failure
// leaves the old route whole. currentSpeed is kept: a new destination does not make a walking
// agent start from standstill.
bool NavMeshAgent::Plan(Vector3 target) {
    const NavMeshData* mesh = NavigationSystem::Get().Mesh();
    if (!mesh) return false;
    NavMeshData::PolyRef from = 0, to = 0;
    Vector3 start, end;
    std::vector<Vector3> found;
    if (!mesh->FindNearest(position, SearchExtents(), from, start) ||
        !mesh->FindNearest(target, SearchExtents(), to, end) || !mesh->FindPath(from, start, to, end, found))
        return false;
    corners = std::move(found);
    nextCorner = 1;
    isAtRest = false;
    goal = end;
    hasRoute = true;
    return true;
}

void NavMeshAgent::DropPath() {
    hasRoute = false;
    corners.clear();
    nextCorner = 0;
    currentSpeed = 0.0f;
    isAtRest = false;
}

Vector3 NavMeshAgent::SearchExtents() const {
    const float baked = NavMeshBakeSettings{}.agentRadius;
    // The baking radius is added because the mesh ends that far from walls and edges. The defaults
    // give 0.5 + 0.5 = 1 m sideways and 2 * 0.5 = 1 m up or down.
    const float sideways = std::max(radius, 0.0f) + baked;
    return Vector3(sideways, std::max(height, 0.0f) * 0.5f, sideways);
}

float NavMeshAgent::PathLeft() const {
    if (nextCorner >= corners.size()) return 0.0f;
    float left = glm::length(corners[nextCorner] - position);
    for (size_t i = nextCorner + 1; i < corners.size(); ++i) left += glm::length(corners[i] - corners[i - 1]);
    return left;
}

void NavMeshAgent::Advance(float seconds) {
    Refresh();
    if (!isPlaced || !hasRoute || isStopped || seconds <= 0.0f) {
        currentSpeed = 0.0f;
        return;
    }
    const float toRest = PathLeft() - std::max(stoppingDistance, 0.0f);
    isAtRest = toRest <= restSlackMeters;
    if (isAtRest) {
        currentSpeed = 0.0f;
        return;
    }
    const float top = std::max(speed, 0.0f);
    if (acceleration <= 0.0f) {
        currentSpeed = top;
    } else {
        // The fastest speed from which it can still stop in time.
        const float braking = std::sqrt(2.0f * acceleration * toRest);
        // With acceleration 8 and 0.25 m to go, braking is sqrt(2 * 8 * 0.25) = 2 m/s, which
        // replaces a top speed of 3.5.
        const float wanted = std::min(top, braking);
        const float change = acceleration * seconds;
        // Only speeding up is limited by the acceleration; a lower wanted speed applies at once.
        currentSpeed = currentSpeed < wanted ? std::min(wanted, currentSpeed + change) : wanted;
    }
    float step = std::min(currentSpeed * seconds, toRest);
    isAtRest = step >= toRest - restSlackMeters;
    Vector3 heading(0.0f);
    // One step may pass several corners: with 0.5 m to walk and a corner 0.2 m away, the other 0.3
    // m go into the next leg. A corner at distance 0 is passed without dividing by it and leaves
    // the heading as it was.
    while (step > 0.0f && nextCorner < corners.size()) {
        const Vector3 toCorner = corners[nextCorner] - position;
        const float distance = glm::length(toCorner);
        if (distance > 0.0f) heading = toCorner / distance;
        if (distance <= step) {
            position = corners[nextCorner];
            step -= distance;
            ++nextCorner;
        } else {
            position += heading * step;
            step = 0.0f;
        }
    }
    transform().SetPosition(position);
    Turn(heading, seconds);
}

void NavMeshAgent::Turn(Vector3 direction, float seconds) {
    const Vector2 flat(direction.x, direction.z);
    if (glm::length(flat) < 1e-6f) return;
    Transform& own = transform();
    const Vector3 facing = own.forward();
    const float current = std::atan2(facing.x, facing.z) * Mathf::Rad2Deg;
    const float wanted = std::atan2(flat.x, flat.y) * Mathf::Rad2Deg;
    // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes a
    // turn of 20.
    float turn = std::remainder(wanted - current, 360.0f);
    const float most = std::max(angularSpeed, 0.0f) * seconds;
    turn = std::clamp(turn, -most, most);
    if (std::abs(turn) < 1e-4f) return;
    // Multiplied from the left, the turn is about the world's vertical axis, so any tilt the
    // object has is kept.
    own.SetRotation(glm::angleAxis(turn * Mathf::Deg2Rad, Vector3(0.0f, 1.0f, 0.0f)) * own.rotation());
}

REGISTER_COMPONENT(NavMeshAgent, Behaviour, FIELD(NavMeshAgent, speed), FIELD(NavMeshAgent, acceleration),
                   FIELD(NavMeshAgent, angularSpeed), FIELD(NavMeshAgent, stoppingDistance),
                   FIELD(NavMeshAgent, height), FIELD(NavMeshAgent, radius), FIELD(NavMeshAgent, isStopped));
