// Small helpers shared by the mesh generators.
#include "platform/render/mesh_data.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine::render {

// Builds indexed triangle meshes with one normal per face, joins and measures them, and cuts their
// vertex count for drawing. add_flat_triangle gives each triangle three vertices of its own, and
// append joins such meshes. share_flat_vertices then merges corners, after which only a triangle's
// last corner is sure to carry its normal. Run it once, as the last step: it reads the normal from
// the first corner, so its own output is not valid input.
void MeshData::add_flat_triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& ua,
                                 const glm::vec2& ub, const glm::vec2& uc, const glm::vec3& colour) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle with almost no area has no usable direction; it gets an upward normal instead of
    // a division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a, n, ua, colour});
    vertices.push_back({b, n, ub, colour});
    vertices.push_back({c, n, uc, colour});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::append(const MeshData& other) {
    // Taken before the insert, since the other mesh's indices shift by the old count: after 6
    // vertices, its index 2 becomes 8.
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

namespace {

struct VertexKey {
    float v[8];  // position, uv, colour (not the normal)
    // Compares bits, as the hash does, so equal keys hash alike; 0.0 and -0.0 count as different.
    bool operator==(const VertexKey& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
};

struct VertexKeyHash {
    size_t operator()(const VertexKey& k) const {
        uint32_t bits[8];
        std::memcpy(bits, k.v, sizeof bits);
        size_t h = 1469598103934665603ull;
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
        return h;
    }
};

VertexKey key_of(const Vertex& v) {
    return {{v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.colour.x, v.colour.y, v.colour.z}};
}

// For unit normals, 0.9999 allows about 0.8 degrees between them.
bool same_normal(const glm::vec3& a, const glm::vec3& b) { return glm::dot(a, b) > 0.9999f; }

}  // namespace

// Relies on OpenGL's default of taking flat outputs from a triangle's last vertex, so the other
// two corners may carry any normal. Triangles A B C and A C D in one plane go from 6 vertices to
// 4: the second is turned to C D A because A already has the normal.
MeshData share_flat_vertices(const MeshData& mesh) {
    MeshData out;
    out.vertices.reserve(mesh.vertices.size() / 2);
    out.indices.reserve(mesh.indices.size());
    std::unordered_map<VertexKey, std::vector<uint32_t>, VertexKeyHash> shared;
    auto any_with = [&](const Vertex& v) -> uint32_t {
        auto& list = shared[key_of(v)];
        if (list.empty()) {
            list.push_back(static_cast<uint32_t>(out.vertices.size()));
            out.vertices.push_back(v);
        }
        return list.front();
    };
    auto provoking = [&](const Vertex& v, const glm::vec3& n, bool create) -> int64_t {
        auto& list = shared[key_of(v)];
        for (uint32_t i : list)
            if (same_normal(out.vertices[i].normal, n)) return i;
        // A pure search ends here. It may leave an empty list in the map, which any_with treats as
        // no vertex yet.
        if (!create) return -1;
        Vertex copy = v;
        copy.normal = n;
        list.push_back(static_cast<uint32_t>(out.vertices.size()));
        out.vertices.push_back(copy);
        return list.back();
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* tri[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                                &mesh.vertices[mesh.indices[t + 2]]};
        const glm::vec3 n = tri[0]->normal;
        // Rotations keep the winding; pick one whose last corner already has this normal.
        int rot = 0;
        for (int r = 0; r < 3; ++r)
            if (provoking(*tri[(r + 2) % 3], n, false) >= 0) {
                rot = r;
                break;
            }
        const uint32_t a = any_with(*tri[rot % 3]);
        const uint32_t b = any_with(*tri[(rot + 1) % 3]);
        const auto c = static_cast<uint32_t>(provoking(*tri[(rot + 2) % 3], n, true));
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    return out;
}

}  // namespace engine::render
