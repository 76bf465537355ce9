// A triangle-mesh collider: level geometry from a model, or a mesh given
// inline. The model is looked up by name through the physics system's mesh
// source (the renderer's model library provides it in the game).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/collider.h"

namespace engine::physics {

class MeshCollider : public Collider {
public:
    /// Name of the model whose triangles are used (ignored when `vertices` is set).
    std::string mesh;
    /// Treated as the convex hull of its vertices; needed on a moving Rigidbody.
    bool convex = false;
    /// Rays hit the faces from both sides.
    bool double_sided = false;
    /// An inline mesh: object-space vertices and three indices per triangle.
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    /// Replaces the inline mesh; the collider is rebuilt at the next physics step.
    void set_mesh(std::vector<glm::vec3> new_vertices, std::vector<int> new_indices);

    std::optional<Shape> make_shape(PhysicsSystem& system) const override;
    glm::vec4 shape_key() const override;

private:
    int revision_ = 0;
};

}  // namespace engine::physics
