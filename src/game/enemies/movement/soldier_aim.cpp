// Soldier bullet aim and release; see soldier_aim.h.
#include "game/enemies/movement/soldier_aim.h"

#include "game/enemies/aimed_shot.h"
#include "platform/core/engine.h"

namespace game::soldier_aim {

// Picks a point near the camera for the coming bullet and, when the raised count divides by five
// (5, 10, 15), swaps it for the player's position. Both random draws happen first, so that bullet
// uses up random numbers as well.
glm::vec3 next_target(engine::Engine& eng, const glm::vec3& camera, const glm::vec3& player, int& bullet_count) {
    const int dx = eng.random().range(-2, 2);
    const float dy = eng.random().range(-1.5f, 0.5f);
    glm::vec3 target = camera + glm::vec3(float(dx), dy, 0.0f);
    if (++bullet_count % 5 == 0) target = player;
    return target;
}

engine::GameObject* release(engine::Engine& eng, const engine::TemplateRef& bullet, const glm::vec3& muzzle,
                            const glm::vec3& target) {
    if (!bullet) return nullptr;
    engine::GameObject* b = eng.instantiate(bullet, muzzle, glm::quat(1, 0, 0, 0));
    // A bullet without an aimed_shot component is still returned, but no target is set on it.
    if (aimed_shot* shot = b ? b->get_component<aimed_shot>() : nullptr) shot->target = target;
    return b;
}

}  // namespace game::soldier_aim
