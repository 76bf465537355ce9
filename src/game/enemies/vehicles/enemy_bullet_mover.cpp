// Enemy projectile flight; see enemy_bullet_mover.h.
#include "game/enemies/vehicles/enemy_bullet_mover.h"

#include <algorithm>

#include "game/enemies/shared_state.h"
#include "game/enemies/vehicles/scene_links.h"
#include "game/enemies/vehicles/steering.h"
#include "platform/object/engine.h"

namespace game {

// Flies a projectile toward a fixed target and removes it on arrival. The shooter writes the
// target after creating the object, so start() aims again after awake(). Contact with the player
// is handled apart from the flight, and both paths can deal damage. Bullet damage grows with the
// level: level 7 gives 3, level 20 is capped at 5.
float enemy_bullet_mover::bullet_damage(int level_no) {
    return float(std::clamp(level_no / 2, 2, 5));
}

void enemy_bullet_mover::awake() {
    transform().look_at(target);
}

void enemy_bullet_mover::start() {
    if (!is_rocket) damage = bullet_damage(shared::level_no());
    transform().look_at(target);
}

void enemy_bullet_mover::update() {
    if (target == glm::vec3(0.0f)) return;
    glm::vec3 pos = transform().position();
    if (!steer::same_point(pos, target)) {
        transform().set_position(
            steer::move_towards(pos, target, kSpeed * engine().time().delta_time));
        // Arrival is therefore noticed on the update after the last step.
        return;
    }
    arrive();
}

void enemy_bullet_mover::arrive() {
    if (is_rocket) {
        game_object().send_message("show_explosion");
        engine::GameObject* p = links::player();
        // The upper bound is excluded, so this is a one in four chance. The draw comes before the
        // player test and uses up a random number either way.
        if (engine().random().range(1, 5) == 3 && p) {
            links::shake_camera();
            p->send_message("make_damage", kNearMissDamage);
        }
    }
    engine().destroy(&game_object());
}

void enemy_bullet_mover::on_trigger_enter(engine::GameObject& other) {
    // A projectile already destroyed on arrival must not wound the player as well.
    if (!other.compare_tag("Player") || game_object().is_destroyed()) return;
    other.send_message("make_damage", damage);
    if (!is_rocket) return;  // a bullet flies on to its target
    links::shake_camera();
    game_object().send_message("show_explosion");
    game_object().send_message("Active");
}

}  // namespace game
