/*
 * Bakes boxes into a single Detour tile and answers queries on it. Bake turns the boxes into
 * triangles, marks those flat enough to stand on and passes them through Recast's stages: solid
 * height field, compact field, regions, contours, polygons and detail mesh. Each stage reads what
 * earlier ones produced, so their order is fixed. The result becomes tile data owned by the Detour
 * mesh, with a query object on top. FindNearest supplies the polygon and point that FindPath needs
 * for each end.
 */
#include "platform/navigation/NavMeshData.h"

#include "platform/core/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace {
// Detour's default filter accepts a polygon only if it has at least one flag set; this is the one
// used here.
constexpr unsigned short walkFlag = 1;
// A route through more polygons than this counts as unreachable, because FindPath insists that the
// last polygon it receives is the goal's.
constexpr int maxPathPolygons = 512;
constexpr int maxCorners = 256;
// Above this many cells the grid is coarsened, so a large scene still bakes quickly.
constexpr double maxGridCells = 1500.0 * 1500.0;

// Recast's objects must go back through its own free functions; with these deleters that happens
// on every early return of Bake.
struct FreeHeightfield { void operator()(rcHeightfield* h) const { rcFreeHeightField(h); } };
struct FreeCompact { void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); } };
struct FreeContours { void operator()(rcContourSet* c) const { rcFreeContourSet(c); } };
struct FreePolyMesh { void operator()(rcPolyMesh* m) const { rcFreePolyMesh(m); } };
struct FreeDetail { void operator()(rcPolyMeshDetail* m) const { rcFreePolyMeshDetail(m); } };

struct Triangles {
    std::vector<float> vertices;        // x, y, z per vertex
    std::vector<int> indices;           // three per triangle
    std::vector<unsigned char> areas;   // one per triangle
};

// The box's twelve triangles, wound so that each face's normal points out of the
// box (a mirrored box included): Recast reads an upward normal as floor.
void AddBox(const NavBox& box, Triangles& out) {
    // All boxes share one vertex list, so the face indices are shifted by the vertices already
    // there: the second box starts at 8.
    const int first = static_cast<int>(out.vertices.size() / 3);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the side on x, y and z: corner 5 (binary 101) is (0.5, -0.5, 0.5).
        const glm::vec4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        corners[i] = Vector3(box.localToWorld * local);
        out.vertices.insert(out.vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    const Vector3 centre(box.localToWorld * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // Each face as a quad of corner indices around its rim.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const unsigned char area = box.isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    for (const auto& face : faces) {
        const Vector3 faceCentre =
            (corners[face[0]] + corners[face[1]] + corners[face[2]] + corners[face[3]]) * 0.25f;
        const Vector3 normal =
            glm::cross(corners[face[1]] - corners[face[0]], corners[face[2]] - corners[face[0]]);
        // A normal pointing towards the centre means the face is wound inwards. Swapping the
        // second and fourth corner reverses it: the top face 2, 3, 7, 6 of an unmirrored box has a
        // downward normal and becomes 2, 6, 7, 3. Mirroring reverses the winding, so the test is
        // made on the placed corners and not decided from the table.
        const bool flip = glm::dot(normal, faceCentre - centre) < 0.0f;
        const int a = face[0], b = flip ? face[3] : face[1], c = face[2], d = flip ? face[1] : face[3];
        out.indices.insert(out.indices.end(), {first + a, first + b, first + c, first + a, first + c, first + d});
        out.areas.insert(out.areas.end(), {area, area});
    }
}

bool Fail(const char* step) {
    Log::Warning("NavMesh: baking failed at %s, the scene has no navigation mesh", step);
    return false;
}
}  // namespace

void NavMeshData::FreeMesh::operator()(dtNavMesh* navMesh) const { dtFreeNavMesh(navMesh); }
void NavMeshData::FreeQuery::operator()(dtNavMeshQuery* navQuery) const { dtFreeNavMeshQuery(navQuery); }

// The query is declared after the mesh and so is destroyed first, while the mesh it points to
// still exists.
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::Bake(const std::vector<NavBox>& boxes, const NavMeshBakeSettings& settings) {
    if (std::none_of(boxes.begin(), boxes.end(), [](const NavBox& box) { return box.isWalkable; })) return nullptr;
    Triangles geometry;
    for (const NavBox& box : boxes) AddBox(box, geometry);
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());

    // Recast's own logging and timers are off; failures are reported through Fail.
    rcContext context(false);
    // Walkable boxes keep only their faces flat enough to stand on.
    for (int t = 0; t < triangleCount; ++t) {
        // Obstacle triangles must skip the slope test, or their flat tops would be marked as
        // floor.
        if (geometry.areas[t] == RC_NULL_AREA) continue;
        // Recast's test sets the walkable area on triangles that pass but never clears it on the
        // others, so each triangle starts from the null area and is tested alone. At 45 degrees it
        // passes when its unit normal's y is above about 0.71.
        unsigned char area = RC_NULL_AREA;
        rcMarkWalkableTriangles(&context, settings.maxSlopeDegrees, geometry.vertices.data(), vertexCount,
                                &geometry.indices[3 * t], 1, &area);
        geometry.areas[t] = area;
    }

    rcConfig config{};
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    config.bmax[1] += settings.agentHeight;
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    const double cells = static_cast<double>((config.bmax[0] - config.bmin[0]) / config.cs) *
                         static_cast<double>((config.bmax[2] - config.bmin[2]) / config.cs);
    // Cells are square, so the side grows by the root of the excess: 300 x 300 m at 0.1 m is
    // 9,000,000 cells, four times the limit, and the side doubles to 0.2 m.
    if (cells > maxGridCells) config.cs *= static_cast<float>(std::sqrt(cells / maxGridCells));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width < 1 || config.height < 1) return nullptr;   // no floor area at all
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    // Recast wants these three in cells. Height and radius round up so the agent never gets less
    // room than asked for, climb rounds down so no higher step is let through. The defaults give
    // 40, 8 and 5; with cells coarsened to 0.2 m the radius becomes ceil(2.5) = 3 cells, or 0.6 m.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimbMeters / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Counted in cells: at 0.1 m, isolated patches under 16 cells (0.16 square metres) are
    // dropped, and regions under 400 cells (4 square metres) are merged into a neighbour where
    // possible.
    config.minRegionArea = 4 * 4;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Unlike the edge length above, the detail distances are in metres: a height sample about
    // every six cells, off by at most one cell height.
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;

    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        Fail("the height field");
        return nullptr;
    }
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.indices.data(),
                              geometry.areas.data(), triangleCount, *solid, config.walkableClimb)) {
        Fail("rasterising");
        return nullptr;
    }
    // This filter can make a span walkable again when it lies within climbing height of walkable
    // floor below. It has to run before the other two, which take away ledges and spaces too low
    // to stand in; run later, it could restore what they ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        Fail("the compact height field");
        return nullptr;
    }
    // The compact field holds what the later stages read, so the solid one is freed early to keep
    // peak memory down.
    solid.reset();
    if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        Fail("eroding");
        return nullptr;
    }
    // The regions are grown from the distance field, so it must be built first. The border size is
    // 0 because there are no neighbouring tiles.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        Fail("the regions");
        return nullptr;
    }
    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        Fail("the contours");
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, FreePolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        Fail("the polygons");
        return nullptr;
    }
    if (polygons->npolys == 0) return nullptr;   // floors too small or too cramped for the agent
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        Fail("the detail mesh");
        return nullptr;
    }
    // Recast leaves the flags at zero, and a polygon without flags is invisible to the query
    // filter: without this loop no search would find anything.
    for (int p = 0; p < polygons->npolys; ++p)
        polygons->flags[p] = polygons->areas[p] == RC_WALKABLE_AREA ? walkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in metres, not in the cell counts used by config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimbMeters;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    // The cell size actually used, which may be coarser than settings.cellSize. Polygon vertices
    // are stored in cells, so any other value would scale the mesh wrongly.
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize)) {
        Fail("the tile");
        return nullptr;
    }

    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<NavMeshData> baked(new NavMeshData());
    baked->settings = settings;
    baked->polygonCount = polygons->npolys;
    baked->mesh.reset(dtAllocNavMesh());
    if (!baked->mesh) {
        dtFree(tileData);
        Fail("the mesh");
        return nullptr;
    }
    // DT_TILE_FREE_DATA hands the tile data to the mesh, which then frees it, but only if init
    // succeeds. On failure it still belongs to this function, hence the dtFree here and above.
    if (dtStatusFailed(baked->mesh->init(tileData, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tileData);
        Fail("the mesh");
        return nullptr;
    }
    baked->query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, so both live in the same object. A search that runs
    // out of its 2048 nodes ends as a partial result, which FindPath reports as unreachable.
    if (!baked->query || dtStatusFailed(baked->query->init(baked->mesh.get(), 2048))) {
        Fail("the query");
        return nullptr;
    }
    return baked;
}

bool NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, PolyRef& polygon, Vector3& onMesh) const {
    dtQueryFilter filter;
    dtPolyRef found = 0;
    float nearest[3] = {point.x, point.y, point.z};
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success even when no polygon lies in the search box, so the reference must be
    // checked as well. The outputs are written only after both checks.
    if (dtStatusFailed(query->findNearestPoly(centre, extents, &filter, &found, nearest)) || found == 0) return false;
    polygon = found;
    onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

bool NavMeshData::FindPath(PolyRef startPolygon, Vector3 start, PolyRef endPolygon, Vector3 end,
                           std::vector<Vector3>& corners) const {
    corners.clear();
    dtQueryFilter filter;
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    dtPolyRef path[maxPathPolygons];
    int pathCount = 0;
    // PolyRef may be wider than Detour's own type; the cast loses nothing for references that came
    // from FindNearest.
    const dtPolyRef first = static_cast<dtPolyRef>(startPolygon), last = static_cast<dtPolyRef>(endPolygon);
    const dtStatus status = query->findPath(first, last, from, to, &filter, path, &pathCount, maxPathPolygons);
    // A partial result ends short of the goal: the goal lies on another island.
    if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) || pathCount == 0 || path[pathCount - 1] != last)
        return false;
    // The polygon corridor is now pulled tight into corners, with points only where the way bends.
    // A clear straight run gives two, the start and the end.
    float points[3 * maxCorners];
    int pointCount = 0;
    if (dtStatusFailed(query->findStraightPath(from, to, path, pathCount, points, nullptr, nullptr, &pointCount,
                                               maxCorners)) ||
        pointCount == 0)
        return false;
    for (int i = 0; i < pointCount; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    return true;
}
