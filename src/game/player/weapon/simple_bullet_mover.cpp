// The straight projectile; see simple_bullet_mover.h.
#include "game/player/weapon/simple_bullet_mover.h"

#include "game/enemies/enemy_messages.h"
#include "game/core/bullet_manager.h"
#include "platform/core/engine.h"

namespace game {

void simple_bullet_mover::set_final_target(glm::vec3 point) {
    final_target = point;
    transform().look_at(point);
}

void simple_bullet_mover::set_final_gb(engine::GameObject* object) {
    if (object) final_gb = object;
}

void simple_bullet_mover::update() {
    // Nothing flies while time is stopped. The destroyed check keeps a projectile that has already
    // arrived from hitting twice.
    if (engine().time().time_scale <= 0.0f || game_object().is_destroyed()) return;
    const glm::vec3 pos = transform().position();
    const glm::vec3 to = final_target - pos;
    const float step = speed_of_bullet * engine().time().delta_time;
    const float dist = glm::length(to);
    // The last step assigns final_target itself, which the comparison below relies on. At speed
    // 1000 and 0.016 s a step is 16 units, so with 10 left it lands.
    transform().set_position(dist <= step ? final_target : pos + to / dist * step);
    if (transform().position() != final_target) return;
    if (engine::GameObject* target = final_gb.get()) {
        if (target->compare_tag("enemy")) {
            // The manager's value, when there is a manager, replaces the projectile's own.
            if (bullet_manager* bm = bullet_manager::Instance()) bullet_damage_value = bm->bullet_damage_capacity;
            target->send(msg::damage_is, bullet_damage_value);
        }
    }
    engine().destroy(&game_object());
}

}  // namespace game
