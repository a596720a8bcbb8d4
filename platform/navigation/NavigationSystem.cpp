/*
 * Keeps the run's shapes and agents, and bakes the mesh only when it is asked for. Adding or
 * removing a shape just sets needsBake; Mesh() then does the work and raises bakeCount. Animate
 * steps the live agents.
 */
#include "platform/navigation/NavigationSystem.h"

#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshShape.h"


struct NavigationReset {
    static NavigationSystem& Instance() {
        static NavigationSystem system;
        return system;
    }
    static void Run() { Instance().Reset(); }
};

namespace {
// Every engine starts with no mesh and no agents (a new engine resets run state).
const bool reset = RunReset::Register(NavigationReset::Run);
}  // namespace

NavigationSystem& NavigationSystem::Get() {
    NavigationSystem& system = NavigationReset::Instance();
    // With no engine yet the system is returned unjoined, and a later call joins it; installed
    // prevents a second join.
    if (!system.installed && Engine::Exists()) {
        Engine::Current().AddSystem(system);
        system.installed = true;
    }
    return system;
}

void NavigationSystem::Reset() {
    shapes.clear();
    agents.clear();
    mesh.reset();
    needsBake = false;
    installed = false;
    bakeCount = 0;
}

void NavigationSystem::AddShape(NavMeshShape& shape) {
    shapes.emplace_back(&shape);
    needsBake = true;
}

void NavigationSystem::RemoveShape(NavMeshShape& shape) {
    std::erase_if(shapes, [&shape](const Ref<NavMeshShape>& kept) { return !kept || kept.Get() == &shape; });
    needsBake = true;
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) { agents.emplace_back(&agent); }

const NavMeshData* NavigationSystem::Mesh() {
    if (!needsBake) return mesh.get();
    // Cleared before the bake, so a mark made while baking asks for another one.
    needsBake = false;
    std::erase_if(shapes, [](const Ref<NavMeshShape>& shape) { return !shape; });
    std::vector<NavBox> boxes;
    for (const Ref<NavMeshShape>& shape : shapes)
        if (shape->Counts()) boxes.push_back(shape->Box());
    mesh = NavMeshData::Bake(boxes);
    ++bakeCount;
    return mesh.get();
}

void NavigationSystem::Animate() {
    std::erase_if(agents, [](const Ref<NavMeshAgent>& agent) { return !agent; });
    // A copy, in a buffer kept between frames: an agent's step may make or destroy agents.
    stepping.assign(agents.begin(), agents.end());
    // Agents made during this loop first step in the next frame; one destroyed by an earlier
    // agent's step fails the null check.
    for (const Ref<NavMeshAgent>& agent : stepping)
        if (agent) agent->Advance(Time::deltaTime);
    stepping.clear();
}
