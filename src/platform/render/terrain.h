// The ground of a level: a square grid of flat triangles lifted by fractal noise,
// shaded per face by slope so hills read well in the low-poly style. The same
// object answers height queries, so props and soldiers stand on the surface drawn.
#pragma once

#include "platform/render/mesh_data.h"
#include "platform/render/primitives.h"

#include <cstdint>

namespace engine::render {

struct TerrainSpec {
    glm::vec2 size{400.0f, 400.0f};  ///< metres along x and z, centred on the origin
    int cells = 80;                   ///< grid cells per side (clamped to [1, 512])
    float height = 12.0f;             ///< metres between the lowest and highest noise value
    float feature_size = 60.0f;       ///< metres between noise hills
    int octaves = 4;
    uint32_t seed = 1;
    float flat_radius = 0.0f;         ///< metres around (flat_centre) kept at height 0 (a play area)
    glm::vec2 flat_centre{0.0f};
    float flat_blend = 30.0f;         ///< metres over which the flat area blends into hills
    glm::vec3 low_colour{0.42f, 0.55f, 0.26f};    ///< vertex colour of gentle ground
    glm::vec3 steep_colour{0.50f, 0.44f, 0.36f};  ///< vertex colour of steep slopes
};

/// The terrain described by a "terrain" primitive of a model file.
TerrainSpec terrain_spec(const PrimitiveSpec& primitive);

class Terrain {
public:
    explicit Terrain(const TerrainSpec& spec);

    const TerrainSpec& spec() const { return spec_; }
    /// Height of the drawn surface at (x, z), metres; outside the grid the edge height.
    float height_at(float x, float z) const;
    /// Height at a grid corner (i, j) in [0, cells].
    float corner_height(int i, int j) const;
    /// The flat-shaded mesh; uv in metres.
    MeshData build_mesh() const;

private:
    float noise_height(float x, float z) const;

    TerrainSpec spec_;
    std::vector<float> heights_;  // (cells + 1)^2 corners, row-major in z
};

}  // namespace engine::render
