// Ground with relief, described once: a regular grid of heights that the
// physics collider, the navmesh and the renderer all read from the same object
// (TerrainCollider, NavWalkable with `terrain`, TerrainRenderer), so a soldier
// stands, a ray lands and the eye sees the same surface. Each cell is split into
// two triangles along its diagonal from corner (i, j) to corner (i + 1, j + 1),
// the same way everywhere.
#pragma once

#include "platform/core/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Heights on grid corners, object space: corner (i, j) sits at
/// origin + (i, j) * cell_size in x and z; `heights` is row-major in z.
struct HeightField {
    glm::vec2 origin{0.0f};  ///< x, z of corner (0, 0), metres
    float cell_size = 1.0f;  ///< metres
    int columns = 0;         ///< cells along x
    int rows = 0;            ///< cells along z
    std::vector<float> heights;  ///< (columns + 1) * (rows + 1) metres

    /// Whether the sizes agree and are positive; otherwise `why` says what is wrong.
    bool valid(std::string* why = nullptr) const;
    float corner(int i, int j) const;
    /// Height of the surface at (x, z), metres; outside the grid the nearest edge's.
    float height_at(float x, float z) const;
    /// Appends the triangles of the cells that lie wholly inside [lo, hi] (x, z),
    /// wound so cross(b - a, c - a) points up.
    void triangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices,
                   glm::vec2 lo = glm::vec2(-1e30f), glm::vec2 hi = glm::vec2(1e30f)) const;
};

/// The terrain of its object (a component with no behaviour of its own).
class Terrain : public Component {
public:
    glm::vec2 origin{0.0f};
    float cell_size = 5.0f;
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;

    /// The field as set; empty (after one error line naming the object) when
    /// the fields disagree.
    const HeightField& field() const;
    /// Height in object space, metres (0 for a bad field).
    float height_at(float x, float z) const { return field().height_at(x, z); }
    /// Changes whenever the field is rebuilt from new values.
    std::uint32_t revision() const;
    /// A hash of the values: equal terrains (a map's levels) share drawn meshes by it.
    std::size_t content_key() const {
        field();
        return key_;
    }

private:
    mutable HeightField cache_;
    mutable std::uint32_t revision_ = 0;
    mutable std::size_t key_ = 0;
};

}  // namespace engine
