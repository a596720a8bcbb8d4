#pragma once
// NavMeshData: one baked navigation mesh. Recast voxelises boxes (walkable ones give
// their upward faces as floor, obstacles block), erodes the floor by the agent's
// radius and builds one tile; Detour answers the nearest point on the mesh and the
// corners of a path. The same boxes always bake the same mesh.

#include "platform/core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

// A box: the unit cube centred on the origin, placed by `localToWorld`.
struct NavBox {
    glm::mat4 localToWorld{1.0f};
    bool isWalkable = true;   // false: an obstacle, nothing walks on or through it
};

// The one agent size the mesh is baked for; agents of other sizes walk the same mesh.
struct NavMeshBakeSettings {
    float agentRadius = 0.5f;        // the floor is eroded this far from walls and edges
    float agentHeight = 2.0f;        // the headroom a floor needs
    float maxClimbMeters = 0.4f;     // steps up to this height are walkable
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.1f;           // grown for large scenes, see Bake
    float cellHeight = 0.05f;        // the mesh lies up to this much above the walkable faces
};

class NavMeshData {
public:
    using PolyRef = unsigned long long;   // wide enough for either Detour build

    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Null when the boxes give no walkable floor (or Recast fails; logged).
    static std::unique_ptr<NavMeshData> Bake(const std::vector<NavBox>& boxes, const NavMeshBakeSettings& settings = {});

    // The point of the mesh nearest to `point` within the half extents, and its polygon.
    [[nodiscard]] bool FindNearest(Vector3 point, Vector3 halfExtents, PolyRef& polygon, Vector3& onMesh) const;
    // The corners of the shortest path from start to end, both ends included; false
    // when the end cannot be reached (the corners are then left empty).
    [[nodiscard]] bool FindPath(PolyRef startPolygon, Vector3 start, PolyRef endPolygon, Vector3 end,
                                std::vector<Vector3>& corners) const;
    [[nodiscard]] int PolygonCount() const { return polygonCount; }
    [[nodiscard]] const NavMeshBakeSettings& Settings() const { return settings; }

private:
    NavMeshData() = default;
    struct FreeMesh { void operator()(dtNavMesh* mesh) const; };
    struct FreeQuery { void operator()(dtNavMeshQuery* query) const; };
    std::unique_ptr<dtNavMesh, FreeMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    NavMeshBakeSettings settings;
    int polygonCount = 0;
};
