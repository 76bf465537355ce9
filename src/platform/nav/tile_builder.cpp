// Recast pipeline for one tile: rasterise the triangles that touch it, filter
// spans the agent cannot stand on, erode by the agent radius, partition into
// regions (watershed or monotone), trace contours, make polygons and height detail, and pack
// the result as Detour tile data. Obstacles are rasterised as blocking spans and
// their volumes then cut out of the floor.
#include "platform/nav/tile_builder.h"

#include "platform/nav/nav_mesh_impl.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>

namespace engine::nav {
namespace {

// Recast objects come from rcAlloc functions and must go back through the matching rcFree
// function, hence a deleter per type. Held in unique_ptrs, they are released on each early return
// of build_tile.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast's own log lines are not needed; failures are reported by return value.
class QuietContext : public rcContext {
public:
    // False switches off both logging and timers in the base context.
    QuietContext() : rcContext(false) {}
};

// Turns world-unit settings into Recast's voxel units: horizontal lengths are divided by the cell
// size and vertical ones by the cell height.
rcConfig make_config(const NavMeshSettings& s, const TileGrid& grid, const TileJob& job) {
    rcConfig cfg{};
    cfg.cs = s.cell_size;
    cfg.ch = s.cell_height;
    cfg.walkableSlopeAngle = s.agent_max_slope;
    // Height and radius round up while climb rounds down, so voxel rounding never lets the agent
    // through where its real size would not fit. With cells 0.5 high, a height of 1.8 becomes 4
    // cells and a climb of 0.9 becomes 1.
    cfg.walkableHeight = int(std::ceil(s.agent_height / s.cell_height));
    cfg.walkableClimb = int(std::floor(s.agent_max_climb / s.cell_height));
    cfg.walkableRadius = int(std::ceil(s.agent_radius / s.cell_size));
    cfg.maxEdgeLen = int(s.edge_max_length / s.cell_size);
    cfg.maxSimplificationError = s.edge_max_error;
    // Region sizes are given as the side of a square in cells, but Recast compares cell counts: a
    // side of 8 becomes 64.
    cfg.minRegionArea = int(s.region_min_size * s.region_min_size);
    cfg.mergeRegionArea = int(s.region_merge_size * s.region_merge_size);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tile_size;
    cfg.borderSize = tile_border_cells(s);
    // The border is added on both sides, so a tile of 64 cells with a border of 5 gives a field 74
    // cells wide.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Zero turns off height sampling; from 0.9 up, the setting is a multiple of the cell size.
    cfg.detailSampleDist = s.detail_sample_distance < 0.9f ? 0.0f : s.cell_size * s.detail_sample_distance;
    cfg.detailSampleMaxError = s.cell_height * s.detail_sample_max_error;

    // The bounds must span exactly width times cell size. With 0.25 cells, 64-cell tiles, a border
    // of 5 and the grid starting at 0, tile 2 has its core at 32 to 48 and its bounds at 30.75 to
    // 49.25, which is 74 cells. The vertical range is the whole level's.
    const float border = float(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.bmin.x + float(job.tx) * grid.tile_world - border;
    cfg.bmin[1] = grid.bmin.y;
    cfg.bmin[2] = grid.bmin.z + float(job.tz) * grid.tile_world - border;
    cfg.bmax[0] = grid.bmin.x + float(job.tx + 1) * grid.tile_world + border;
    cfg.bmax[1] = grid.bmax.y;
    cfg.bmax[2] = grid.bmin.z + float(job.tz + 1) * grid.tile_world + border;
    return cfg;
}

// Copies the listed triangles into Recast's flat layout (nine floats each) and
// gives each its area: walkable when its normal is within the slope limit.
void gather(const std::vector<glm::vec3>& corners, const std::vector<int>& tris, bool walkable,
            float min_normal_y, std::vector<float>& verts, std::vector<unsigned char>& areas) {
    // Clearing here lets build_tile reuse the same two vectors for the obstacle pass.
    verts.clear();
    areas.clear();
    for (int t : tris) {
        const glm::vec3& a = corners[size_t(t) * 3];
        const glm::vec3& b = corners[size_t(t) * 3 + 1];
        const glm::vec3& c = corners[size_t(t) * 3 + 2];
        for (const glm::vec3* v : {&a, &b, &c}) verts.insert(verts.end(), {v->x, v->y, v->z});
        unsigned char area = RC_NULL_AREA;
        // Obstacle triangles keep the null area: they fill space in the heightfield but offer no
        // floor.
        if (walkable) {
            // The cross product's length is twice the triangle's area. Degenerate triangles fail
            // the length test before the division and stay unwalkable.
            glm::vec3 n = glm::cross(b - a, c - a);
            float len = glm::length(n);
            // Either winding: level data that marks a surface walkable means its top.
            if (len > 1e-12f && std::fabs(n.y) / len >= min_normal_y) area = kWalkArea;
        }
        // One entry per triangle, so build_tile can pass areas.size() as the triangle count.
        areas.push_back(area);
    }
}

}  // namespace

// The agent radius in cells, rounded up, plus 3: a radius of 0.5 with 0.25 cells gives 5. The
// triangles listed in a TileJob must cover this same border, or neighbouring tiles would erode
// differently along their shared edge.
int tile_border_cells(const NavMeshSettings& s) {
    return int(std::ceil(s.agent_radius / s.cell_size)) + 3;
}

// Has three outcomes: data set on success, an error text on failure, or neither when the tile
// holds no walkable floor. Callers must test the error before treating null data as empty. The
// inputs are const and the working objects local, so tiles can be built in parallel.
TileOutput build_tile(const NavMeshSettings& s, const TileGrid& grid, const TileJob& job,
                      const std::vector<glm::vec3>& walkable, const std::vector<glm::vec3>& obstacles,
                      const std::vector<ObstacleVolume>& volumes) {
    TileOutput out;
    if (job.walkable.empty()) return out;

    QuietContext ctx;
    rcConfig cfg = make_config(s, grid, job);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "out of memory for the heightfield";
        return out;
    }

    std::vector<float> verts;
    std::vector<unsigned char> areas;
    // The slope limit as the smallest vertical part of a unit normal: 45 degrees gives about
    // 0.707.
    const float min_normal_y = std::cos(glm::radians(s.agent_max_slope));
    gather(walkable, job.walkable, true, min_normal_y, verts, areas);
    if (!rcRasterizeTriangles(&ctx, verts.data(), areas.data(), int(areas.size()), *solid, cfg.walkableClimb)) {
        out.error = "rasterising the walkable triangles failed";
        return out;
    }
    // Obstacles go into the same heightfield as the floor, so the filters below see their spans
    // when measuring headroom and ledges.
    if (!job.obstacles.empty()) {
        gather(obstacles, job.obstacles, false, min_normal_y, verts, areas);
        if (!rcRasterizeTriangles(&ctx, verts.data(), areas.data(), int(areas.size()), *solid, cfg.walkableClimb)) {
            out.error = "rasterising the obstacle triangles failed";
            return out;
        }
    }

    // This filter can turn unwalkable spans into walkable ones when they lie within a climb of the
    // floor below. It must run before the ledge filter, whose result it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        out.error = "building the compact heightfield failed";
        return out;
    }
    // The compact field holds what the later steps need, so the solid one is dropped early to
    // lower peak memory.
    solid.reset();
    // Obstacles are solid: the floor inside one is not walkable, however hollow its mesh.
    std::vector<float> outline;
    // Marking comes before erosion, so that the agent's radius is also kept clear around each
    // obstacle.
    for (int i : job.volumes) {
        const ObstacleVolume& v = volumes[size_t(i)];
        outline.clear();
        // The hull is a ground-plan outline whose second coordinate is world z. The zero height is
        // ignored, since the vertical range is passed separately, widened by one cell to catch
        // floors rounded to the voxel grid.
        for (glm::vec2 p : v.hull) outline.insert(outline.end(), {p.x, 0.0f, p.y});
        rcMarkConvexPolyArea(&ctx, outline.data(), int(v.hull.size()), v.min_y - cfg.ch, v.max_y + cfg.ch,
                             RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        out.error = "eroding the walkable area failed";
        return out;
    }
    // Watershed partitioning needs the distance field first, and a failure there skips the region
    // step; monotone partitioning does without it. Both keep the border cells out of the tile's
    // own regions.
    const bool regions =
        s.partition == Partition::Monotone
            ? rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)
            : rcBuildDistanceField(&ctx, *chf) &&
                  rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    if (!regions) {
        out.error = "building regions failed";
        return out;
    }

    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.error = "building contours failed";
        return out;
    }
    // Filtering and erosion can leave no floor at all, which counts as an empty tile.
    if (cset->nconts == 0) return out;

    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        out.error = "building polygons failed";
        return out;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.error = "building height detail failed";
        return out;
    }
    if (pmesh->npolys == 0) return out;
    // Detour stores vertex indices in 16 bits and refuses this many vertices; checking here gives
    // a message that names the remedy.
    if (pmesh->nverts >= 0xffff) {
        out.error = "a tile has too many vertices; use a smaller tile size";
        return out;
    }

    // Detour's query filter skips polygons whose flags are zero, so without this step no path
    // could cross the tile.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = pmesh->areas[i] == kWalkArea ? kWalkFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes the agent's sizes in world units, not the voxel counts in cfg.
    params.walkableHeight = s.agent_height;
    params.walkableRadius = s.agent_radius;
    params.walkableClimb = s.agent_max_climb;
    params.tileX = job.tx;
    params.tileY = job.tz;
    params.tileLayer = 0;
    // The polygon mesh's bounds already exclude the border, unlike those in cfg.
    for (int i = 0; i < 3; ++i) {
        params.bmin[i] = pmesh->bmin[i];
        params.bmax[i] = pmesh->bmax[i];
    }
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        out.error = "packing the tile data failed";
        return out;
    }
    out.polygons = pmesh->npolys;
    return out;
}

}  // namespace engine::nav
