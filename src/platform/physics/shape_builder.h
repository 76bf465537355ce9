// Turns one of our shape descriptions into a Bullet collision shape and keeps
// it sized to its object's scale. Resizing changes the shape in place, so a
// collider that grows or shrinks keeps its contacts (no false exit/enter).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/types.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine::physics::detail {

/// Empty when `shape` is usable, otherwise what is wrong with it.
std::string validate_shape(const Shape& shape);

class BuiltShape {
public:
    /// Builds `shape` (which must have passed validate_shape) at `scale`.
    BuiltShape(const Shape& shape, glm::vec3 scale);
    ~BuiltShape();
    BuiltShape(const BuiltShape&) = delete;
    BuiltShape& operator=(const BuiltShape&) = delete;

    btCollisionShape* get() const { return shape_.get(); }
    /// Whether a freely moving body may use this shape (false for concave meshes).
    bool can_move() const { return can_move_; }
    /// Resizes to a new object scale.
    void set_scale(glm::vec3 scale);

private:
    Shape source_;
    bool can_move_ = true;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_data_;
    std::unique_ptr<btBvhTriangleMeshShape> mesh_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine::physics::detail
