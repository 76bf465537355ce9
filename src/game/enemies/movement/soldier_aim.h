// How a soldier's bullets are aimed and released: near the camera, moved along
// the world x axis by -2, -1, 0 or 1 and vertically by -1.5 to 0.5, except
// every fifth bullet of that soldier, which goes straight at the player. The
// bullet itself (enemy_bullet_mover) flies to the target it is given.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/value.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::soldier_aim {

/// Where the next bullet goes; raises `bullet_count`. `camera` and `player` are
/// world positions (units).
glm::vec3 next_target(engine::Engine& eng, const glm::vec3& camera, const glm::vec3& player, int& bullet_count);

/// Creates `bullet` at `muzzle` with no rotation and sets its target; nullptr
/// (and nothing created) without a template.
engine::GameObject* release(engine::Engine& eng, const engine::TemplateRef& bullet, const glm::vec3& muzzle,
                            const glm::vec3& target);

}  // namespace game::soldier_aim
