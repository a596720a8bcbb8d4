#pragma once
// NavMeshObstacle: marks its object's box as solid for the navigation mesh. It is
// baked into the mesh (a hole one agent radius wider than the box, and nothing on
// top of it), so it does not follow its object once baked. See NavMeshShape.

#include "platform/navigation/NavMeshShape.h"

class NavMeshObstacle final : public NavMeshShape {
public:
    [[nodiscard]] bool IsWalkable() const override { return false; }
};
