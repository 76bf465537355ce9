// The player's projectile; see player_bullet_mover.h.
#include "game/player/weapon/player_bullet_mover.h"

#include "game/enemies/enemy_messages.h"
#include "game/player/player_messages.h"
#include "game/player/player_damage_controller.h"
#include "platform/core/engine.h"

namespace game {

namespace {
// Carries a shot in a straight line to a point fixed beforehand and applies its effect there to
// target_object; nothing is tested for collision on the way. The target must be set before start,
// which discards a shot without one. update moves the shot and calls deliver on arrival, where
// is_rocket and the hit object's tag decide who gets which message.
bool tagged_enemy(const engine::GameObject* o) {
    return o && (o->compare_tag("Enemy") || o->compare_tag("enemy_soldier"));
}
}  // namespace

void player_bullet_mover::start() {
    player_damage_script = engine().find_object_of_type<player_damage_controller>();
    if (target == glm::vec3(0.0f)) {
        engine().destroy(&game_object());
        return;
    }
    // Limits the flight: a shot that has not arrived after two seconds is removed without
    // delivering anything.
    invoke(msg::destroy_self.name(), 2.0f);
    transform().look_at(target);
}

void player_bullet_mover::destroy_self() { engine().destroy(&game_object()); }

void player_bullet_mover::update() {
    if (game_object().is_destroyed()) return;
    // The exact comparison can succeed because the last step below assigns target itself instead
    // of adding up to it. The effect therefore comes one update after the arrival.
    if (transform().position() == target) {
        deliver();
        engine().destroy(&game_object());
        return;
    }
    const glm::vec3 pos = transform().position();
    const glm::vec3 to = target - pos;
    const float step = kSpeed * engine().time().delta_time;
    const float dist = glm::length(to);
    transform().set_position(dist <= step ? target : pos + to / dist * step);
}

void player_bullet_mover::deliver() {
    engine::GameObject* hit = target_object.get();
    if (is_rocket) {
        if (!hit) return;
        if (hit->compare_tag("blocker") || hit->compare_tag("explosion_barrel")) {
            if (explosion) engine().instantiate(explosion, transform().position(), glm::quat(1, 0, 0, 0));
            // For cover and barrels the rocket sends no damage itself but passes its object to the
            // rocket_damage_controller, and is_call keeps that to one message.
            if (!is_call) {
                is_call = true;
                if (engine::GameObject* ctrl = engine().find_with_tag("rocket_damage_controller"))
                    ctrl->send(msg::rocket_hit, &game_object());
            }
        } else if (tagged_enemy(hit)) {
            if (explosion) engine().instantiate(explosion, transform().position(), glm::quat(1, 0, 0, 0));
            damage_is = 10000.0f;
            hit->send(msg::damage_is, 10000.0f);
        }
        return;
    }
    if (tagged_enemy(hit)) {
        hit->send(msg::damage_is, damage_is);
        // Only a bullet that hit an enemy raises the alarm; rockets have returned above, and other
        // hits go on below.
        if (player_damage_controller* p = player_damage_script.get()) p->alarm_enemies();
        return;
    }
    // There is no return here, so a barrel gets its message and the puff as well.
    if (hit && hit->compare_tag("explosion_barrel")) hit->send(msg::explode_barrel);
    // A bullet that strikes the ground or cover throws up a puff there (a hit
    // soldier shows its own blood); only a look, nothing is decided by it.
    if (hit && explosion) engine().instantiate(explosion, transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace game
