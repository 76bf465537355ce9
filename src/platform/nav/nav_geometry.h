// The scene geometry the navmesh is baked from: NavWalkable marks a surface that
// agents may walk on (a rectangle, the top of a box, or a triangle mesh), and
// NavMeshObstacle a solid box that cuts a hole in the mesh. Both are in their
// object's local space (position, rotation and scale apply) and are read when the
// mesh is built; enabling or disabling one rebuilds the mesh.
#pragma once

#include "platform/core/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine::nav {

class NavMeshBuilder;
class NavSystem;

class NavWalkable : public Component {
public:
    /// Box size in local units; a size.y of 0 makes a flat rectangle. Ignored when
    /// `vertices` is set.
    glm::vec3 size{10.0f, 0.0f, 10.0f};
    /// Centre of the rectangle or of the box, local units.
    glm::vec3 center{0.0f};
    /// A triangle mesh instead of the box: local vertices, three indices per triangle.
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    /// Walk on the Terrain of this object instead: its cells that lie wholly in
    /// the rectangle of `size` (x, z) about `center`, at the terrain's heights.
    bool terrain = false;

    void on_enable() override;
    void on_disable() override;

    /// Adds this surface, in world space, to `builder`; false (with an error line
    /// naming the object) when its mesh is malformed.
    bool contribute(NavMeshBuilder& builder) const;

private:
    NavSystem* system_ = nullptr;
};

class NavMeshObstacle : public Component {
public:
    /// Box size and centre, local units.
    glm::vec3 size{1.0f, 1.0f, 1.0f};
    glm::vec3 center{0.0f};
    /// Whether the box cuts the mesh; a box that does not carve is ignored.
    bool carve = true;

    void on_enable() override;
    void on_disable() override;

    bool contribute(NavMeshBuilder& builder) const;

private:
    NavSystem* system_ = nullptr;
};

}  // namespace engine::nav
