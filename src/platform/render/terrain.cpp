// Terrain heights live on grid corners; each cell is split into two triangles
// along the same diagonal in the mesh and in height_at, so queries match the drawing.
#include "platform/render/terrain.h"

#include "platform/render/noise.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render {

// Samples noise once per grid corner and serves both the mesh and the height queries from that one
// stored array, so the two cannot drift apart. A primitive's settings become a spec here, with 80
// cells when no segment count is given. The constructor clamps the spec first and then fills the
// heights, and later calls only read them. Octaves, colours, flat centre and blend width keep
// their defaults on this path.
TerrainSpec terrain_spec(const PrimitiveSpec& p) {
    TerrainSpec t;
    t.size = {p.size.x, p.size.z};
    t.height = p.size.y;
    t.cells = p.segments > 0 ? p.segments : 80;
    t.seed = p.seed;
    t.feature_size = p.feature_size;
    t.flat_radius = p.flat_radius;
    return t;
}

// The clamps must come before the loop, because noise_height and every later division by cells,
// size or feature size read spec_, not the caller's spec.
Terrain::Terrain(const TerrainSpec& spec) : spec_(spec) {
    spec_.cells = std::clamp(spec_.cells, 1, 512);
    spec_.size = glm::max(spec_.size, glm::vec2(1.0f));
    spec_.feature_size = std::max(spec_.feature_size, 0.01f);
    const int n = spec_.cells + 1;
    heights_.resize(static_cast<size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = -spec_.size.x * 0.5f + spec_.size.x * static_cast<float>(i) / spec_.cells;
            const float z = -spec_.size.y * 0.5f + spec_.size.y * static_cast<float>(j) / spec_.cells;
            heights_[static_cast<size_t>(j) * n + i] = noise_height(x, z);
        }
}

float Terrain::noise_height(float x, float z) const {
    const float f = 1.0f / spec_.feature_size;
    float h = (fractal_noise(x * f + 1000.0f, z * f + 1000.0f, spec_.seed, spec_.octaves) - 0.5f) * spec_.height;
    if (spec_.flat_radius > 0.0f) {
        const float d = glm::length(glm::vec2(x, z) - spec_.flat_centre);
        // Smoothstep weight, 0 inside the flat radius and 1 once past the blend width. With radius
        // 40 and blend 30, a point 55 from the centre has t = 0.5 and keeps half its height.
        const float t = std::clamp((d - spec_.flat_radius) / std::max(spec_.flat_blend, 0.01f), 0.0f, 1.0f);
        h *= t * t * (3.0f - 2.0f * t);
    }
    return h;
}

float Terrain::corner_height(int i, int j) const {
    const int n = spec_.cells + 1;
    i = std::clamp(i, 0, n - 1);
    j = std::clamp(j, 0, n - 1);
    return heights_[static_cast<size_t>(j) * n + i];
}

float Terrain::height_at(float x, float z) const {
    const float gx = (x / spec_.size.x + 0.5f) * spec_.cells;
    const float gz = (z / spec_.size.y + 0.5f) * spec_.cells;
    const float cx = std::clamp(gx, 0.0f, static_cast<float>(spec_.cells));
    const float cz = std::clamp(gz, 0.0f, static_cast<float>(spec_.cells));
    // The far edge belongs to the last cell: with 80 cells, cx = 80 gives i = 79 and u = 1, so i +
    // 1 is still a real corner.
    const int i = std::min(static_cast<int>(cx), spec_.cells - 1);
    const int j = std::min(static_cast<int>(cz), spec_.cells - 1);
    // On the diagonal, where u equals v, both formulas below reduce to h00 + (h11 - h00) * u, so
    // there is no step between the triangles.
    const float u = cx - i, v = cz - j;
    const float h00 = corner_height(i, j), h10 = corner_height(i + 1, j);
    const float h01 = corner_height(i, j + 1), h11 = corner_height(i + 1, j + 1);
    // Diagonal from (0,0) to (1,1): the triangle below it has u >= v.
    if (u >= v) return h00 + (h10 - h00) * u + (h11 - h10) * v;
    return h00 + (h01 - h00) * v + (h11 - h01) * u;
}

MeshData Terrain::build_mesh() const {
    MeshData m;
    const int c = spec_.cells;
    m.vertices.reserve(static_cast<size_t>(c) * c * 6);
    m.indices.reserve(static_cast<size_t>(c) * c * 6);
    auto corner = [&](int i, int j) {
        return glm::vec3(-spec_.size.x * 0.5f + spec_.size.x * static_cast<float>(i) / c, corner_height(i, j),
                         -spec_.size.y * 0.5f + spec_.size.y * static_cast<float>(j) / c);
    };
    auto shade = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& d, int i, int j, int k) {
        const glm::vec3 n = glm::normalize(glm::cross(b - a, d - a));
        // Level ground has n.y = 1 and gives 0; the steep colour is reached in full once n.y falls
        // to 0.75, a slope of about 41 degrees.
        const float steep = std::clamp((1.0f - n.y) * 4.0f, 0.0f, 1.0f);
        // i * 2 + k gives the two triangles of a cell different noise columns, such as 6 and 7 for
        // cell 3.
        const float jitter = 0.94f + 0.12f * lattice_value(i * 2 + k, j, spec_.seed + 7u);
        return glm::mix(spec_.low_colour, spec_.steep_colour, steep) * jitter;
    };
    for (int j = 0; j < c; ++j)
        for (int i = 0; i < c; ++i) {
            const glm::vec3 p00 = corner(i, j), p10 = corner(i + 1, j), p01 = corner(i, j + 1),
                            p11 = corner(i + 1, j + 1);
            auto uv = [](const glm::vec3& p) { return glm::vec2(p.x, p.z); };
            // Same up-facing order as the plane; the diagonal runs from p00 to p11.
            m.add_flat_triangle(p00, p01, p11, uv(p00), uv(p01), uv(p11), shade(p00, p01, p11, i, j, 0));
            m.add_flat_triangle(p00, p11, p10, uv(p00), uv(p11), uv(p10), shade(p00, p11, p10, i, j, 1));
        }
    return m;
}

}  // namespace engine::render
