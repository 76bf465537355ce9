// Private: builds the Detour data of one navmesh tile with Recast. Runs on build
// threads; everything it touches is its own or read-only.
#pragma once

#include "platform/nav/nav_mesh_builder.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine::nav {

/// The grid of tiles over the level's bounds.
struct TileGrid {
    glm::vec3 bmin{0.0f};
    glm::vec3 bmax{0.0f};
    int tiles_x = 0;
    int tiles_z = 0;
    float tile_world = 0.0f;  // tile side, world units
};

/// One tile's input: indices of triangles (into the builder's corner arrays) whose
/// bounds overlap the tile and its border.
struct TileJob {
    int tx = 0;
    int tz = 0;
    std::vector<int> walkable;
    std::vector<int> obstacles;
    std::vector<int> volumes;  // obstacle volumes overlapping the tile
};

struct TileOutput {
    unsigned char* data = nullptr;  // dtAlloc'ed, owned by the navmesh once added
    int size = 0;
    int polygons = 0;
    std::string error;  // set when Recast failed (empty tiles are not an error)
};

/// Voxel border around each tile so that erosion and regions match across tiles.
int tile_border_cells(const NavMeshSettings& s);

TileOutput build_tile(const NavMeshSettings& s, const TileGrid& grid, const TileJob& job,
                      const std::vector<glm::vec3>& walkable, const std::vector<glm::vec3>& obstacles,
                      const std::vector<ObstacleVolume>& volumes);

}  // namespace engine::nav
