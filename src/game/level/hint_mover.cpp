// hint_mover: moves towards its soldier without overshooting.
#include "game/level/hint_mover.h"

#include "platform/core/engine.h"

namespace game {

void hint_mover::get_enemy_obj(engine::GameObject* soldier) { enemy_player = soldier; }

void hint_mover::update() {
    engine::GameObject* target = enemy_player.get();
    // The hint also removes itself here if it updates before get_enemy_obj has given it a soldier.
    if (!target) {
        engine().destroy(&game_object());
        return;
    }
    float dt = engine().time().delta_time;
    glm::vec3 here = transform().position();
    glm::vec3 goal = target->transform().position();
    glm::vec3 to = goal - here;
    float dist = glm::length(to);
    float step = speed * dt;
    // At speed 25 and a 0.02 s frame the step is 0.5, so a hint 0.3 away lands exactly on the
    // goal. That makes the exact comparison below reliable.
    glm::vec3 next = (dist <= step || dist == 0.0f) ? goal : here + to / dist * step;
    transform().set_position(next);
    transform().rotate(glm::vec3(100.0f * dt, 0.0f, 0.0f));
    if (next == goal) engine().destroy(&game_object());
}

}  // namespace game
