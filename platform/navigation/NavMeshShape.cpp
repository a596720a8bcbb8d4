/*
 * Enters a shape with the navigation system on creation, takes it out on destruction, and asks for
 * a new bake when its object's activity flips.
 */
#include "platform/navigation/NavMeshShape.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

NavBox NavMeshShape::Box() const {
    return NavBox{.localToWorld = transform().localToWorldMatrix(), .isWalkable = IsWalkable()};
}

bool NavMeshShape::Counts() const { return IsAlive() && gameObject().activeInHierarchy(); }

void NavMeshShape::EngineCreated() {
    countedActive = gameObject().activeInHierarchy();
    NavigationSystem::Get().AddShape(*this);
}

void NavMeshShape::EngineActivationChanged() {
    const bool active = gameObject().activeInHierarchy();
    // countedActive holds the last state seen, so a notification that changes nothing for this
    // object causes no rebake.
    if (active == countedActive) return;
    countedActive = active;
    NavigationSystem::Get().MarkForRebake();
}

void NavMeshShape::EngineDestroying() { NavigationSystem::Get().RemoveShape(*this); }

REGISTER_COMPONENT(NavMeshShape, Component);
