// Collects level geometry, validates it, cuts the level into tiles, builds the
// tiles on a few threads and assembles them into one Detour navmesh.
#include "platform/nav/nav_mesh_builder.h"

#include "platform/log/log.h"
#include "platform/nav/nav_mesh_impl.h"
#include "platform/nav/tile_builder.h"

#include <recastnavigation/DetourAlloc.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine::nav {
namespace {

// Geometry goes through two stages here. The add calls check it and store it as flat lists of
// world-space corners, three per triangle, and an obstacle that adds triangles also gets a convex
// volume. build() only reads those lists: it lays a tile grid over the walkable area, gives each
// tile the indices of the triangles and volumes near it, lets worker threads fill one output slot
// per tile, then adds the outputs to the Detour mesh on the calling thread. The settings are not
// checked before build().
constexpr int kQueryNodes = 8192;
// A 32-bit polygon reference leaves 22 bits for tile and polygon indices.
constexpr int kRefBits = 22;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Smallest number of bits that can index v items: 1 gives 0, 5 gives 3, 100 gives 7. The caller
// caps v at 2^22, which keeps the shift in range.
int ceil_log2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

std::string check_settings(const NavMeshSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(s.cell_size) || !positive(s.cell_height)) return "cell size and height must be positive";
    if (!positive(s.agent_height) || !std::isfinite(s.agent_radius) || s.agent_radius < 0.0f ||
        !std::isfinite(s.agent_max_climb) || s.agent_max_climb < 0.0f)
        return "agent height must be positive, radius and climb not negative";
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(s.agent_max_slope >= 0.0f && s.agent_max_slope < 90.0f)) return "agent slope must be in [0, 90) degrees";
    if (s.tile_size < 16 || s.tile_size > 1024) return "tile size must be 16 to 1024 cells";
    return {};
}

// Andrew's monotone chain: the convex outline of the points seen from above.
std::vector<glm::vec2> convex_hull(std::vector<glm::vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<glm::vec2> hull(pts.size() * 2);
    size_t k = 0;
    // Lower chain, left to right. A cross product of zero or less means the middle point does not
    // bulge outwards, so it is dropped: for (0,0), (1,0), (2,0) the product is 0 and (1,0) goes.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, right to left, from the last lower point. The bound `lower` keeps this loop
    // from popping points of the finished lower chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is cut. Points on one
    // line leave just their two ends, a hull that build() skips.
    hull.resize(k - 1);
    return hull;
}

// `corners` must not be empty, because front() is read; add_obstacle calls this only when
// triangles were added. World z becomes the y of the 2D points.
ObstacleVolume make_volume(std::span<const glm::vec3> corners) {
    ObstacleVolume v;
    std::vector<glm::vec2> flat;
    flat.reserve(corners.size());
    v.min_y = v.max_y = corners.front().y;
    for (const glm::vec3& c : corners) {
        flat.emplace_back(c.x, c.z);
        v.min_y = std::min(v.min_y, c.y);
        v.max_y = std::max(v.max_y, c.y);
    }
    v.hull = convex_hull(std::move(flat));
    v.min_xz = v.max_xz = v.hull.front();
    for (glm::vec2 p : v.hull) {
        v.min_xz = glm::min(v.min_xz, p);
        v.max_xz = glm::max(v.max_xz, p);
    }
    return v;
}

}  // namespace

NavMeshSettings scene_mesh_settings() {
    NavMeshSettings s;
    s.cell_height = 0.05f;
    return s;
}

NavMeshBuilder::NavMeshBuilder(NavMeshSettings settings) : settings_(settings) {}

// Every check runs before `into` is touched, so a refused call leaves the builder as it was.
// Shared vertices are expanded into separate corners, and an empty index list succeeds without
// adding anything.
bool NavMeshBuilder::add(std::vector<glm::vec3>& into, std::span<const glm::vec3> vertices,
                         std::span<const std::uint32_t> indices, const glm::mat4& transform, const char* what) {
    if (indices.size() % 3 != 0) {
        log::error(std::string("navmesh ") + what + " geometry: index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return false;
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size()) {
            log::error(std::string("navmesh ") + what + " geometry: index " + std::to_string(i) + " is " +
                       std::to_string(indices[i]) + ", past the " + std::to_string(vertices.size()) + " vertices");
            return false;
        }
    }
    std::vector<glm::vec3> world;
    world.reserve(vertices.size());
    // Tested after the transform, so a bad matrix is caught as well as a bad vertex, even one that
    // no triangle uses.
    for (size_t i = 0; i < vertices.size(); ++i) {
        glm::vec3 w = glm::vec3(transform * glm::vec4(vertices[i], 1.0f));
        if (!finite(w)) {
            log::error(std::string("navmesh ") + what + " geometry: vertex " + std::to_string(i) + " is not finite");
            return false;
        }
        world.push_back(w);
    }
    into.reserve(into.size() + indices.size());
    for (std::uint32_t i : indices) into.push_back(world[i]);
    return true;
}

bool NavMeshBuilder::add_walkable(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                                  const glm::mat4& transform) {
    return add(walkable_, vertices, indices, transform, "walkable");
}

bool NavMeshBuilder::add_obstacle(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                                  const glm::mat4& transform) {
    const size_t before = obstacles_.size();
    if (!add(obstacles_, vertices, indices, transform, "obstacle")) return false;
    if (obstacles_.size() > before)
        volumes_.push_back(make_volume(std::span<const glm::vec3>(obstacles_).subspan(before)));
    return true;
}

bool NavMeshBuilder::add_box_obstacle(glm::vec3 center, glm::vec3 half_extents, glm::quat rotation) {
    // Zero extents pass: an unrotated box with half_extents.x of 0 has a two-point hull and blocks
    // by its triangles alone. A NaN in the rotation is caught later, by the vertex check in add().
    if (!finite(center) || !finite(half_extents) || half_extents.x < 0.0f || half_extents.y < 0.0f ||
        half_extents.z < 0.0f) {
        log::error("navmesh box obstacle: centre and half extents must be finite, half extents not negative");
        return false;
    }
    static const glm::vec3 corners[8] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                                         {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
    static const std::uint32_t faces[36] = {0, 2, 1, 0, 3, 2,  4, 5, 6, 4, 6, 7,  0, 1, 5, 0, 5, 4,
                                            1, 2, 6, 1, 6, 5,  2, 3, 7, 2, 7, 6,  3, 0, 4, 3, 4, 7};
    glm::vec3 verts[8];
    for (int i = 0; i < 8; ++i) verts[i] = corners[i] * half_extents;
    // Applied right to left: the corners, already scaled, turn about the box's own centre and are
    // then moved to `center`.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation);
    return add_obstacle(verts, faces, m);
}

bool NavMeshBuilder::add_walkable_rect(glm::vec2 min_xz, glm::vec2 max_xz, float y) {
    const glm::vec3 verts[4] = {{min_xz.x, y, min_xz.y}, {min_xz.x, y, max_xz.y},
                                {max_xz.x, y, max_xz.y}, {max_xz.x, y, min_xz.y}};
    static const std::uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
    return add(walkable_, verts, tris, glm::mat4(1.0f), "walkable");
}

BuildResult NavMeshBuilder::build() const {
    const auto start = std::chrono::steady_clock::now();
    BuildResult result;
    // Keeps the returned error and the log line the same. It moves `result` out, so the caller has
    // to return straight away.
    auto fail = [&](std::string why) {
        result.error = "navmesh build failed: " + why;
        log::error(result.error);
        return std::move(result);
    };
    if (std::string bad = check_settings(settings_); !bad.empty()) return fail(bad);
    if (walkable_.empty()) return fail("no walkable geometry");

    // Bounds: horizontally the walkable geometry, vertically everything.
    TileGrid grid;
    // Starting from a real corner relies on the empty check above. Obstacles widen only the height
    // range, so one far outside the walkable area adds no tiles.
    grid.bmin = grid.bmax = walkable_.front();
    for (const auto& v : walkable_) {
        grid.bmin = glm::min(grid.bmin, v);
        grid.bmax = glm::max(grid.bmax, v);
    }
    for (const auto& v : obstacles_) {
        grid.bmin.y = std::min(grid.bmin.y, v.y);
        grid.bmax.y = std::max(grid.bmax.y, v.y);
    }
    grid.bmax.y += settings_.agent_height;  // headroom over the highest surface
    // Voxel tops are rounded up to whole cell heights; line the grid up so that the
    // lowest surface (usually the ground) comes out at its true height.
    grid.bmin.y -= settings_.cell_height * 0.999f;
    // With the default settings a tile is 128 * 0.25 = 32 units wide, so a level 300 units across
    // needs ceil(9.375) = 10 tiles per side.
    grid.tile_world = float(settings_.tile_size) * settings_.cell_size;
    grid.tiles_x = std::max(1, int(std::ceil((grid.bmax.x - grid.bmin.x) / grid.tile_world)));
    grid.tiles_z = std::max(1, int(std::ceil((grid.bmax.z - grid.bmin.z) / grid.tile_world)));
    const long tile_total = long(grid.tiles_x) * grid.tiles_z;
    // Tile and polygon indices share the 22 bits. 100 tiles take 7 and leave 15, or 32768 polygons
    // per tile; 16384 tiles take 14 and leave 8, or 256 polygons, the largest grid let through.
    const int tile_bits = ceil_log2(unsigned(std::min<long>(tile_total, 1L << kRefBits)));
    const int poly_bits = kRefBits - tile_bits;
    if (tile_total > (1L << 14) || poly_bits < 8)
        return fail("the level needs " + std::to_string(tile_total) + " tiles; use a larger tile or cell size");

    // Which triangles touch which tile (with its border).
    std::vector<TileJob> jobs(static_cast<size_t>(tile_total));
    for (int z = 0; z < grid.tiles_z; ++z)
        for (int x = 0; x < grid.tiles_x; ++x) {
            jobs[size_t(z) * grid.tiles_x + x].tx = x;
            jobs[size_t(z) * grid.tiles_x + x].tz = z;
        }
    const float border = float(tile_border_cells(settings_)) * settings_.cell_size;
    // Files a triangle under each tile its bounding box reaches, border included, even if the
    // triangle itself misses that tile. The stored number counts triangles, not corners.
    auto bucket = [&](const std::vector<glm::vec3>& corners, bool walkable) {
        for (size_t t = 0; t * 3 < corners.size(); ++t) {
            const glm::vec3& a = corners[t * 3];
            const glm::vec3& b = corners[t * 3 + 1];
            const glm::vec3& c = corners[t * 3 + 2];
            glm::vec3 lo = glm::min(a, glm::min(b, c)) - grid.bmin;
            glm::vec3 hi = glm::max(a, glm::max(b, c)) - grid.bmin;
            // With 32-unit tiles and a border of 1, a triangle spanning 32.5 to 40 starts at
            // floor(31.5 / 32) = 0, so tile 0 gets it as well as tile 1. For geometry wholly
            // outside the grid the clamps leave the start above the end, and the loops do nothing.
            int x0 = std::max(0, int(std::floor((lo.x - border) / grid.tile_world)));
            int x1 = std::min(grid.tiles_x - 1, int(std::floor((hi.x + border) / grid.tile_world)));
            int z0 = std::max(0, int(std::floor((lo.z - border) / grid.tile_world)));
            int z1 = std::min(grid.tiles_z - 1, int(std::floor((hi.z + border) / grid.tile_world)));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    auto& job = jobs[size_t(z) * grid.tiles_x + x];
                    (walkable ? job.walkable : job.obstacles).push_back(int(t));
                }
        }
    };
    bucket(walkable_, true);
    bucket(obstacles_, false);
    for (size_t i = 0; i < volumes_.size(); ++i) {
        const ObstacleVolume& v = volumes_[i];
        if (v.hull.size() < 3) continue;  // flat from above: blocks by its triangles only
        int x0 = std::max(0, int(std::floor((v.min_xz.x - grid.bmin.x - border) / grid.tile_world)));
        int x1 = std::min(grid.tiles_x - 1, int(std::floor((v.max_xz.x - grid.bmin.x + border) / grid.tile_world)));
        int z0 = std::max(0, int(std::floor((v.min_xz.y - grid.bmin.z - border) / grid.tile_world)));
        int z1 = std::min(grid.tiles_z - 1, int(std::floor((v.max_xz.y - grid.bmin.z + border) / grid.tile_world)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) jobs[size_t(z) * grid.tiles_x + x].volumes.push_back(int(i));
    }

    std::vector<TileOutput> outputs(jobs.size());
    std::atomic<size_t> next{0};
    // The atomic counter hands out each index once, so no two threads write the same output slot
    // and no lock is needed.
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            outputs[i] = build_tile(settings_, grid, jobs[i], walkable_, obstacles_, volumes_);
    };
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1.
    int threads = settings_.threads > 0 ? settings_.threads
                                        : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    threads = std::max(1, std::min<int>(threads, int(jobs.size())));
    {
        // The calling thread works too, so the pool holds one thread fewer. The jthreads join when
        // this scope ends, which guarantees that all outputs are written before they are read
        // below.
        std::vector<std::jthread> pool;
        for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
        worker();
    }

    auto impl = std::make_unique<NavMesh::Impl>();
    impl->agent_radius = settings_.agent_radius;
    dtNavMeshParams params{};
    // Origin and tile size must match the grid the tiles were cut on, since Detour uses them to
    // find the tile at a position.
    params.orig[0] = grid.bmin.x;
    params.orig[1] = grid.bmin.y;
    params.orig[2] = grid.bmin.z;
    params.tileWidth = grid.tile_world;
    params.tileHeight = grid.tile_world;
    params.maxTiles = 1 << tile_bits;
    params.maxPolys = 1 << poly_bits;

    std::string error;
    int polygons = 0;
    int tiles = 0;
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(&params))) error = "out of memory for the navmesh";
    // Runs through all outputs even after an error, because the remaining tile data still has to
    // be freed. The first error in tile order is the one reported.
    for (size_t i = 0; i < outputs.size(); ++i) {
        TileOutput& out = outputs[i];
        if (error.empty() && !out.error.empty())
            error = "tile " + std::to_string(jobs[i].tx) + "," + std::to_string(jobs[i].tz) + ": " + out.error;
        if (error.empty() && out.polygons > params.maxPolys) error = "a tile has too many polygons";
        if (!out.data) continue;
        // DT_TILE_FREE_DATA hands the buffer to the mesh when addTile succeeds; otherwise it is
        // still owned here and must be freed. Testing the error first keeps addTile from running
        // on a mesh that failed to initialise.
        if (!error.empty() ||
            dtStatusFailed(impl->mesh->addTile(out.data, out.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(out.data);
            if (error.empty()) error = "adding a tile failed";
            continue;
        }
        polygons += out.polygons;
        ++tiles;
    }
    if (error.empty() && dtStatusFailed(impl->query->init(impl->mesh, kQueryNodes)))
        error = "out of memory for the navmesh query";
    if (!error.empty()) return fail(error);
    if (polygons == 0) return fail("no walkable area is left (too steep, too low or covered by obstacles)");

    result.stats.polygon_count = polygons;
    result.stats.tile_count = tiles;
    result.stats.walkable_triangles = walkable_triangle_count();
    result.stats.obstacle_triangles = obstacle_triangle_count();
    result.stats.build_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Has to come before impl is moved into the NavMesh, so that the mesh carries the same numbers
    // as the result.
    impl->stats = result.stats;
    result.mesh = std::make_unique<NavMesh>(std::move(impl));
    return result;
}

}  // namespace engine::nav
