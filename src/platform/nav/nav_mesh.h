// A built navigation mesh and the queries the game asks of it: the nearest point
// on the mesh and a path of straight segments between two points. It is made by
// NavMeshBuilder and is read-only afterwards; a Crowd moves agents on it.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine::nav {

/// What one navmesh build cost and produced.
struct BuildStats {
    double build_ms = 0.0;      ///< wall-clock time of the whole build, milliseconds
    int polygon_count = 0;      ///< walkable polygons over all tiles
    int tile_count = 0;         ///< tiles that hold at least one polygon
    int walkable_triangles = 0; ///< input triangles marked walkable
    int obstacle_triangles = 0; ///< input triangles that only block
    bool baked = false;         ///< loaded from a bake instead of built
};

/// A path between two points on the mesh.
struct Path {
    bool found = false;             ///< false: one end is off the mesh, points is empty
    bool partial = false;           ///< true: the goal is unreachable; the path ends as close as it gets
    std::vector<glm::vec3> points;  ///< corners from start to end, world units, start and end included

    /// Sum of the segment lengths, world units (0 without points).
    float length() const;
};

class NavMesh {
public:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The point on the mesh nearest to `point`, looked for within `half_extents`
    /// (world units, per axis) around it; nullopt when no polygon is that close.
    std::optional<glm::vec3> nearest_point(glm::vec3 point,
                                           glm::vec3 half_extents = {2.0f, 4.0f, 2.0f}) const;

    /// The shortest path from `from` to `to`; both ends are first snapped to the
    /// mesh within `half_extents`. Paths longer than 4096 polygons end partial.
    Path find_path(glm::vec3 from, glm::vec3 to, glm::vec3 half_extents = {2.0f, 4.0f, 2.0f}) const;

    const BuildStats& stats() const;
    /// Walkable polygons over all tiles.
    int polygon_count() const { return stats().polygon_count; }
    /// Build time in milliseconds.
    double build_ms() const { return stats().build_ms; }
    /// The agent radius the mesh was eroded by, world units.
    float agent_radius() const;

    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::nav
