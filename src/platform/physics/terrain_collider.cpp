// A Terrain's grid turned into a Bullet triangle mesh (the same triangles the
// navmesh and the renderer use, so heights agree to the float).
#include "platform/physics/terrain_collider.h"

#include "platform/core/terrain.h"
#include "platform/log/log.h"

namespace engine::physics {

std::optional<Shape> TerrainCollider::make_shape(PhysicsSystem&) const {
    const Terrain* terrain = game_object().get_component<Terrain>();
    if (!terrain) {
        log::error("TerrainCollider on " + game_object().path() + " has no Terrain on its object");
        return std::nullopt;
    }
    MeshShape shape;
    terrain->field().triangles(shape.vertices, shape.indices);
    if (shape.indices.empty()) return std::nullopt;  // the Terrain has said what is wrong
    return shape;
}

glm::vec4 TerrainCollider::shape_key() const {
    const Terrain* terrain = game_object().get_component<Terrain>();
    return {terrain ? float(terrain->revision()) : -1.0f, 0.0f, 0.0f, 7.0f};
}

}  // namespace engine::physics
