#pragma once
// NavMeshSurface: marks its object's box as walkable ground. The mesh covers the
// box's upward faces, kept one agent radius from their edges and from obstacles.
// See NavMeshShape for the box and when the mesh is rebaked.

#include "platform/navigation/NavMeshShape.h"

class NavMeshSurface final : public NavMeshShape {
public:
    [[nodiscard]] bool IsWalkable() const override { return true; }
};
