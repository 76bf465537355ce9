// Vehicle weapon; see enemy_weapon_controller.h.
#include "game/enemies/vehicles/enemy_weapon_controller.h"

#include "game/audio/audio_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "platform/core/engine.h"

namespace game {

void enemy_weapon_controller::start() {
    player = engine().find_with_tag("Player");
    if (player) player_pos = player->transform().position();
    if (has_rocket) {
        // The bullet interval must be saved before set_mode, which overwrites fire_rate with the
        // interval of the mode drawn.
        simple_fire_rate = fire_rate;
        rocket_fire_rate = kRocketFireRate;
        set_mode(engine().random().range(0, 2) == 1);
    }
}

void enemy_weapon_controller::start_firing() {
    can_fire = true;
}

void enemy_weapon_controller::update() {
    // Outside running play the range check's counter stands still too, and can_fire keeps its
    // value.
    if (play_state.mode != mode_running) return;
    transform().look_at(player_pos);
    if (can_fire) {
        shoot();
        return;
    }
    // Tests the range on every fifth running frame, measured from the vehicle's root rather than
    // the mount. With min_distance at 0 it never succeeds, and only start_firing opens fire.
    if (++counter < 5) return;
    counter = 0;
    if (!player) return;
    glm::vec3 root = transform().root()->position();
    if (glm::distance(player->transform().position(), root) < min_distance) can_fire = true;
}

void enemy_weapon_controller::shoot() {
    double now = engine().time().time;
    // At most one shot leaves per frame, so the frame rate rounds the interval up: with 0.04 s at
    // 60 frames a second, a shot leaves about every third frame.
    if (!(now > double(next_fire_time) + double(fire_rate))) return;
    next_fire_time = float(now);
    if (!has_rocket) {
        // A weapon without rockets follows the player's current position; rocket-capable ones aim
        // around the stored player_pos instead.
        glm::vec3 aim = player ? player->transform().position() : player_pos;
        release(bullet_prefab, aim, true);
        return;
    }
    if (fire_rocket_on) {
        release(rocket_prefab, near_player(), false);
        ++number_of_fire;
        // With a limit of 1 the mode is redrawn after each rocket, so several rockets can still
        // follow one another.
        change_mode(kRocketsPerDraw);
        return;
    }
    release(bullet_prefab, near_player(), true);
    ++number_of_fire;
    change_mode(kBulletsPerDraw);
    // The post-increment makes this true only for the first bullet of the weapon's life, so later
    // bursts do not repeat the message.
    if (bullet_counter++ == 0) {
        if (engine::GameObject* cam = engine().main_camera())
            cam->send(msg::play_under_heavy_fire,
                              engine::SendOptions::DontRequireReceiver);
    }
}

// Adds 0 to 3 whole units on x and on y, none on z.
glm::vec3 enemy_weapon_controller::near_player() {
    int a = engine().random().range(0, 4);
    int b = engine().random().range(0, 4);
    return player_pos + glm::vec3(float(a), float(b), 0.0f);
}

void enemy_weapon_controller::release(const engine::TemplateRef& prefab, const glm::vec3& target,
                                      bool rotated) {
    engine::Transform* muzzle = &transform();
    if (!bullet_pos.empty()) {
        int i = engine().random().range(0, int(bullet_pos.size()));
        // An empty slot in the list falls back to the weapon's own transform.
        if (engine::GameObject* m = bullet_pos[size_t(i)].get()) muzzle = &m->transform();
    }
    glm::quat rot = rotated ? muzzle->rotation() : glm::quat(1, 0, 0, 0);
    engine::GameObject* shot = engine().instantiate(prefab, muzzle->position(), rot);
    if (!shot) return;
    // The mover does not fly until its target is set, so this must follow instantiate.
    if (auto* mover = shot->get_component<enemy_bullet_mover>()) mover->target = target;
    shot->transform().look_at(target);
}

void enemy_weapon_controller::change_mode(int limit) {
    if (number_of_fire < limit) return;
    number_of_fire = 0;
    set_mode(engine().random().range(0, 2) == 1);
}

void enemy_weapon_controller::set_mode(bool rockets) {
    fire_rocket_on = rockets;
    fire_rate = rockets ? rocket_fire_rate : simple_fire_rate;
}

}  // namespace game
