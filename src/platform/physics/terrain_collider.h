// The collider of a Terrain on the same object: its triangles as a static mesh,
// so rays and falling bodies meet the ground the renderer draws.
#pragma once

#include "platform/physics/collider.h"

namespace engine::physics {

class TerrainCollider : public Collider {
public:
    std::optional<Shape> make_shape(PhysicsSystem& system) const override;
    glm::vec4 shape_key() const override;
};

}  // namespace engine::physics
