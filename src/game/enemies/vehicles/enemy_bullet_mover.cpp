// Enemy projectile flight; see enemy_bullet_mover.h.
#include "game/enemies/vehicles/enemy_bullet_mover.h"

#include <algorithm>
#include <cmath>

#include "game/player/player_messages.h"
#include "game/enemies/enemy_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/vehicles/camera_shake.h"
#include "game/enemies/vehicles/steering.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

namespace {

/// Enemies and their parts: their own side's fire passes them.
bool enemy_side(const engine::GameObject& hit) {
    // Walks from the hit object up to its root, because a collider may sit on an untagged child of
    // a tagged enemy; one matching ancestor is enough.
    for (const engine::Transform* t = &hit.transform(); t; t = t->parent()) {
        const engine::GameObject& o = t->game_object();
        if (o.compare_tag("enemy_soldier") || o.compare_tag("Enemy") || o.compare_tag("head") ||
            o.compare_tag("dead_soldier") || o.compare_tag("enemy_bullet"))
            return true;
    }
    return false;
}

}  // namespace

// Integer division comes first: level 7 gives 3, level 1 gives 0 and is raised to 2, level 12
// gives 6 and is cut to 5.
float enemy_bullet_mover::bullet_damage(int level_no) {
    return float(std::clamp(level_no / 2, 2, 5));
}

// The position is stored before any flight changes it; touch_player later passes it on as the
// direction cue.
void enemy_bullet_mover::awake() {
    fired_from_ = transform().position();
    transform().look_at(target);
}

// Faces the target again because enemy_weapon_controller::release assigns it only after
// instantiate has returned. Rockets keep the damage they were given.
void enemy_bullet_mover::start() {
    if (!is_rocket) damage = bullet_damage(play_state.level_no);
    transform().look_at(target);
}

void enemy_bullet_mover::update() {
    // A zero vector means no target is set yet. The destroyed check keeps a projectile that has
    // already ended from moving or hitting again.
    if (target == glm::vec3(0.0f) || game_object().is_destroyed()) return;
    glm::vec3 pos = transform().position();
    if (!steer::same_point(pos, target)) {
        // At 60 frames a second a step is 2.5 units. The stretch is swept before the move, and
        // when sweep ends the flight the new position must not be applied.
        glm::vec3 next = steer::move_towards(pos, target, kSpeed * engine().time().delta_time);
        if (sweep(pos, next)) return;
        transform().set_position(next);
        return;
    }
    arrive();
}

// Scales by the largest axis, ignoring sign: radius 0.1 at scale (1, -3, 2) gives 0.3. Without a
// sphere collider the sweep has no thickness.
float enemy_bullet_mover::radius() const {
    const auto* sphere = game_object().get_component<engine::physics::SphereCollider>();
    if (!sphere) return 0.0f;
    const glm::vec3 s = glm::abs(transform().lossy_scale());
    return sphere->radius * std::max({s.x, s.y, s.z});
}

bool enemy_bullet_mover::sweep(const glm::vec3& from, const glm::vec3& to) {
    auto* physics = engine().system<engine::physics::PhysicsSystem>();
    const float length = glm::distance(from, to);
    // A zero length must leave here, since the ray direction below divides by it.
    if (!physics || length <= 0.0f) return false;
    const engine::physics::Ray ray{from, (to - from) / length};
    // After a bullet wounds the player the loop goes on, so a wall further along the same stretch
    // can still stop it.
    for (const auto& hit : physics->sphere_cast_all(ray, radius(), length)) {
        if (!hit.object || hit.object->is_destroyed()) continue;
        if (hit.object->compare_tag("Player")) {
            if (touch_player(*hit.object)) return true;
            continue;
        }
        if (enemy_side(*hit.object)) continue;
        stop_at(from + ray.direction * hit.distance);
        return true;
    }
    return false;
}

bool enemy_bullet_mover::touch_player(engine::GameObject& player) {
    // The player can turn up in several hits or in successive frames; the flag limits the wound
    // and the cue to the first.
    if (player_touched_) return false;
    player_touched_ = true;
    player.send(msg::make_damage, damage);
    if (engine::GameObject* cue = engine().find_with_tag("damage_direction"))
        cue->send(msg::show_hit_from, fired_from_, engine::SendOptions::DontRequireReceiver);
    if (!is_rocket) return false;  // a bullet flies on to its target
    camera_shake::shake_main_camera(engine());
    game_object().send(msg::show_explosion);
    game_object().send(msg::Active);
    engine().destroy(&game_object());
    return true;
}

void enemy_bullet_mover::stop_at(const glm::vec3& at) {
    transform().set_position(at);
    if (is_rocket) {
        game_object().send(msg::show_explosion);
        game_object().send(msg::Active);
    }
    engine().destroy(&game_object());
}

void enemy_bullet_mover::arrive() {
    if (is_rocket) {
        game_object().send(msg::show_explosion);
        engine::GameObject* p = engine().find_with_tag("Player");
        // The upper bound is exclusive, so this draws 1 to 4 and the blast hurts in one case out
        // of four.
        if (engine().random().range(1, 5) == 3 && p) {
            camera_shake::shake_main_camera(engine());
            p->send(msg::make_damage, kNearMissDamage);
        }
    }
    engine().destroy(&game_object());
}

}  // namespace game
