// Small helpers shared by the mesh generators.
#include "platform/render/mesh_data.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::render {

void MeshData::add_flat_triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& ua,
                                 const glm::vec2& ub, const glm::vec2& uc, const glm::vec3& colour) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n, ua, colour});
    vertices.push_back({b, n, ub, colour});
    vertices.push_back({c, n, uc, colour});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::append(const MeshData& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

glm::vec3 MeshData::bounds_min() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices.front().position;
    for (const Vertex& v : vertices) m = glm::min(m, v.position);
    return m;
}

glm::vec3 MeshData::bounds_max() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices.front().position;
    for (const Vertex& v : vertices) m = glm::max(m, v.position);
    return m;
}

}  // namespace engine::render
