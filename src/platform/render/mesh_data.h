// CPU-side triangle meshes: what the primitive generators and the model loader
// produce and what the renderer uploads. Flat-shaded (one normal per face), which
// gives the game its faceted low-poly look.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

struct Vertex {
    glm::vec3 position{0.0f};  ///< metres, model space
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec3 colour{1.0f};    ///< multiplies the material colour (terrain shading, details)
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  ///< triangles; cross(b - a, c - a) points out of the surface

    size_t triangle_count() const { return indices.size() / 3; }
    /// Appends a triangle with its own three vertices and a face normal.
    void add_flat_triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& ua,
                           const glm::vec2& ub, const glm::vec2& uc, const glm::vec3& colour = glm::vec3(1.0f));
    /// Appends another mesh (indices are rebased).
    void append(const MeshData& other);
    /// Smallest and largest corner of the vertices' bounding box (zero for an empty mesh).
    glm::vec3 bounds_min() const;
    glm::vec3 bounds_max() const;
};

/// The same surface with vertices shared between triangles wherever position,
/// uv and colour agree. Each triangle's last vertex (OpenGL's provoking vertex)
/// carries its face normal, so flat shading survives with about half the
/// vertices for the GPU to transform.
MeshData share_flat_vertices(const MeshData& mesh);

}  // namespace engine::render
