// Builds a NavMesh from a level's geometry: triangles that may be walked on and
// triangles that only block (crates, walls, vehicles standing on the ground carve
// holes in the mesh under and around them). The level is cut into square tiles
// that are built in parallel, so a 300 x 300 level builds in well under 200 ms.
#pragma once

#include "platform/nav/nav_mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::nav {

/// How walkable areas are cut into polygons: watershed gives the best polygons,
/// monotone is about a fifth faster to build and makes longer, thinner ones.
enum class Partition { Watershed, Monotone };

/// How the mesh is built. The defaults suit soldiers on levels of about 300 x 300 units.
struct NavMeshSettings {
    float cell_size = 0.25f;         ///< horizontal voxel size, world units
    float cell_height = 0.1f;        ///< vertical voxel size, world units (heights on the mesh are this accurate)
    float agent_radius = 0.4f;       ///< walls and obstacles are kept this far away, world units
    float agent_height = 1.8f;       ///< minimum headroom, world units
    float agent_max_climb = 0.4f;    ///< highest step walked up, world units
    float agent_max_slope = 45.0f;   ///< steepest walkable slope, degrees
    float region_min_size = 8.0f;    ///< smaller isolated islands are dropped, square cells (as a side length)
    float region_merge_size = 20.0f; ///< regions smaller than this merge with neighbours (side length, cells)
    float edge_max_length = 12.0f;   ///< longest polygon edge along a border, world units
    float edge_max_error = 1.3f;     ///< border simplification tolerance, cells
    float detail_sample_distance = 6.0f;  ///< height detail sampling, cells
    float detail_sample_max_error = 1.0f; ///< height detail tolerance, cell heights
    int tile_size = 128;             ///< tile side, cells (16 to 1024)
    int threads = 0;                 ///< build threads; 0 = one per core, at most 8
    Partition partition = Partition::Watershed;
};

/// The settings a scene's navmesh is built with (NavSystem's default): the
/// defaults with half the voxel height, so the mesh follows gently rolling
/// terrain within about 5 cm (soldiers reach points set on the ground). The
/// finer voxels also measure slopes more exactly: the steepest walked is then
/// about 38 degrees, where a step of agent_max_climb over two cells is the limit.
NavMeshSettings scene_mesh_settings();

/// The result of NavMeshBuilder::build: a mesh, or the reason there is none.
struct BuildResult {
    std::unique_ptr<NavMesh> mesh;  ///< null on failure
    std::string error;              ///< empty on success
    BuildStats stats;
    explicit operator bool() const { return mesh != nullptr; }
};

/// The space an obstacle fills: a convex outline seen from above and a height range.
struct ObstacleVolume {
    std::vector<glm::vec2> hull;  // x, z, counter-clockwise
    float min_y = 0.0f;
    float max_y = 0.0f;
    glm::vec2 min_xz{0.0f};
    glm::vec2 max_xz{0.0f};
};

class NavMeshBuilder {
public:
    explicit NavMeshBuilder(NavMeshSettings settings = {});

    /// Adds triangles that may be walked on (where not too steep). `vertices` in
    /// world units (or in `transform`'s local space), three indices per triangle.
    /// Either winding is accepted. Returns false, logs an error and adds nothing
    /// when an index is out of range, the index count is not a multiple of three
    /// or a vertex is not finite.
    bool add_walkable(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                      const glm::mat4& transform = glm::mat4(1.0f));

    /// Adds one solid obstacle: its triangles block, and the floor inside the convex
    /// hull of its vertices (seen from above, between its lowest and highest point)
    /// is cut out, so its top is not walked on either. Give a concave obstacle as
    /// several convex parts. Same checks as add_walkable.
    bool add_obstacle(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                      const glm::mat4& transform = glm::mat4(1.0f));

    /// Adds a solid box obstacle: centre and half extents in world units.
    /// Returns false (and adds nothing) for a negative or non-finite size.
    bool add_box_obstacle(glm::vec3 center, glm::vec3 half_extents,
                          glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    /// Adds a flat walkable rectangle at height `y`, from `min_xz` to `max_xz`.
    bool add_walkable_rect(glm::vec2 min_xz, glm::vec2 max_xz, float y = 0.0f);

    /// Builds the mesh from everything added so far. The builder keeps its geometry,
    /// so it can be built again after more is added.
    BuildResult build() const;

    const NavMeshSettings& settings() const { return settings_; }
    int walkable_triangle_count() const { return int(walkable_.size() / 3); }
    int obstacle_triangle_count() const { return int(obstacles_.size() / 3); }

private:
    bool add(std::vector<glm::vec3>& into, std::span<const glm::vec3> vertices,
             std::span<const std::uint32_t> indices, const glm::mat4& transform, const char* what);

    NavMeshSettings settings_;
    std::vector<ObstacleVolume> volumes_;  // one per obstacle
    std::vector<glm::vec3> walkable_;   // three corners per triangle, world units
    std::vector<glm::vec3> obstacles_;  // three corners per triangle, world units
};

}  // namespace engine::nav
