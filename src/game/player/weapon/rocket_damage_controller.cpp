// Rocket blasts; see rocket_damage_controller.h.
#include "game/player/weapon/rocket_damage_controller.h"

#include "game/enemies/enemy_messages.h"
#include "platform/core/engine.h"

namespace game {

void rocket_damage_controller::rocket_hit(engine::GameObject* rocket) {
    if (!rocket) return;
    const glm::vec3 at = rocket->transform().position();
    transform().set_position(at);
    if (explosion) engine().instantiate(explosion, at, glm::quat(1, 0, 0, 0));
    start_routine(blast());
}

engine::Routine rocket_damage_controller::blast() {
    co_await engine::next_frame();
    // Distances from where the controller stands now: a later impact in the
    // meantime moves it, and both blasts measure from there.
    const glm::vec3 centre = transform().position();
    for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier")) {
        if (s->is_destroyed()) continue;
        const float d = glm::distance(s->transform().position(), centre);
        if (d < min_explode_distance) {
            damage_is = 1500.0f;
            s->send(msg::damage_is, 1500.0f);
        } else if (d < max_explode_distance) {
            s->send(msg::damage_is, 50.0f);
        }
    }
}

}  // namespace game
