// The shot's ray: from the main camera through the middle of the view. The
// weapon aims and fires along it, and the demo player aims with it too.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// What a ray through the middle of the view met.
struct AimHit {
    engine::GameObject* object = nullptr;
    glm::vec3 point{0.0f};
};

/// Casts a ray from the main camera through the screen centre, up to
/// `max_distance` units, against every layer except `skipped_layer`. Nothing
/// without a main camera or a physics system.
///
/// Triggers are passed through (incoming bullets, birds' and zones' triggers
/// must not stop a shot), except a soldier's head: a trigger tagged "head" is
/// hit where the ray meets it before anything solid, and also where the ray,
/// having met its own soldier's body first, goes on through the head (the head
/// sits inside the top of the body's capsule). Then the head is what was hit.
std::optional<AimHit> centre_ray(float max_distance, int skipped_layer);

}  // namespace game
