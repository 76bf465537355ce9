// The pointer's arrow; see pointer_arrow.h.
#include "game/scenery/pointer_arrow.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

// Rebuilds the arrow's world position and rotation each frame, so the parent's spin does not reach
// it. Scale is camera distance times grow, at least min_scale: at 20 m that is 1.0 with a lift of
// 0.3 m, at 2 m 0.1 and 0.03 m.
void pointer_arrow::update() {
    engine::Transform* parent = transform().parent();
    const glm::vec3 below = parent ? parent->position() : transform().position();
    float scale = 1.0f;
    if (engine::GameObject* cam = engine().main_camera())
        scale = std::max(min_scale, grow * glm::length(below - cam->transform().position()));
    heading_ = std::fmod(heading_ + spin * engine().time().delta_time, 360.0f);
    transform().set_local_scale(glm::vec3(scale));
    transform().set_position(below + glm::vec3(0.0f, lift * scale, 0.0f));
    transform().set_rotation(engine::euler_to_quat(glm::vec3(0.0f, heading_, 0.0f)));
}

}  // namespace game
