// Queries on a built navmesh: nearest point and straight-corner paths.
#include "platform/nav/nav_mesh.h"

#include "platform/nav/nav_mesh_impl.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine::nav {
namespace {

// Answers point and path questions through the Detour query object in Impl, which also holds the
// mesh and the filter both lookups share. A path is made in three steps: both ends are snapped to
// polygons, a corridor of neighbouring polygons is searched between them, and that corridor is
// pulled tight into corner points.
constexpr int kMaxPathPolys = 4096;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

NavMesh::Impl::Impl() : mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
}

// The query goes first because it points into the mesh.
NavMesh::Impl::~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

float Path::length() const {
    float sum = 0.0f;
    // Starting at 1 pairs each corner with the one before: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 =
    // 7, and a single point gives 0.
    for (size_t i = 1; i < points.size(); ++i) sum += glm::distance(points[i - 1], points[i]);
    return sum;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

const BuildStats& NavMesh::stats() const { return impl_->stats; }
float NavMesh::agent_radius() const { return impl_->agent_radius; }

std::optional<glm::vec3> NavMesh::nearest_point(glm::vec3 point, glm::vec3 half_extents) const {
    if (!finite(point) || !finite(half_extents)) return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // Detour also reports success when the box holds no polygon and then leaves the reference at
    // 0, so both are tested.
    if (dtStatusFailed(impl_->query->findNearestPoly(ptr(point), ptr(half_extents), &impl_->filter, &ref,
                                                     ptr(nearest))) ||
        ref == 0)
        return std::nullopt;
    return nearest;
}

Path NavMesh::find_path(glm::vec3 from, glm::vec3 to, glm::vec3 half_extents) const {
    Path path;
    if (!finite(from) || !finite(to) || !finite(half_extents)) return path;
    dtNavMeshQuery& q = *impl_->query;
    dtPolyRef start = 0, end = 0;
    glm::vec3 start_pos, end_pos;
    q.findNearestPoly(ptr(from), ptr(half_extents), &impl_->filter, &start, ptr(start_pos));
    q.findNearestPoly(ptr(to), ptr(half_extents), &impl_->filter, &end, ptr(end_pos));
    if (start == 0 || end == 0) return path;

    // Kept per thread between calls to save an allocation; only the first npolys entries belong to
    // this search.
    static thread_local std::vector<dtPolyRef> polys(kMaxPathPolys);
    int npolys = 0;
    dtStatus status = q.findPath(start, end, ptr(start_pos), ptr(end_pos), &impl_->filter, polys.data(), &npolys,
                                 kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return path;
    // A search that cannot reach the goal still succeeds, with a corridor to the polygon closest
    // to it. If the corridor is 5, 9, 12 and end is 20, the last entry differs and the path is
    // partial.
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[size_t(npolys) - 1] != end;

    // A partial path ends at the closest point of its last polygon.
    glm::vec3 goal = end_pos;
    if (polys[size_t(npolys) - 1] != end)
        q.closestPointOnPoly(polys[size_t(npolys) - 1], ptr(end_pos), ptr(goal), nullptr);

    std::vector<glm::vec3> corners(kMaxPathPolys);
    int ncorners = 0;
    q.findStraightPath(ptr(start_pos), ptr(goal), polys.data(), npolys, ptr(corners[0]), nullptr, nullptr,
                       &ncorners, kMaxPathPolys);
    corners.resize(size_t(ncorners));
    path.points = std::move(corners);
    path.found = !path.points.empty();
    return path;
}

}  // namespace engine::nav
