// Type-1 soldier shots; see firing_stand_shots.h.
#include "game/enemies/movement/firing_stand_shots.h"

#include "game/core/play_state.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/movement/soldier_aim.h"
#include "game/enemies/movement/soldier_orders.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"

namespace game {

// Looks up only what was not assigned beforehand.
void firing_stand_shots::start() {
    if (!anim) anim = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
    if (!player_transform) player_transform = engine().find_with_tag("Player");
    if (!cam_transform) cam_transform = engine().main_camera();
}

void firing_stand_shots::update() {
    // Leaving the stand re-arms the shot, so the next stand can fire again.
    if (!anim || !anim->is_tag("firing_stand_tag")) {
        fired_this_stand = false;
        return;
    }
    // With fire_at at 0.35, a frame at 0.30 waits and the first one at or past 0.35 goes on.
    if (fired_this_stand || anim->normalized_time() < fire_at) return;
    // Set before the checks below, so a shot held back by the golden-bullet camera is dropped for
    // this stand rather than fired late.
    fired_this_stand = true;
    if (auto* health = game_object().get_component<enemy_damage>(); health && health->is_dead) return;
    if (!play_state.golden_bullet) fire();
}

void firing_stand_shots::fire() {
    if (!bullet_prefab) return;
    // Missing references fall back in turn: muzzle to the soldier's root, player to the muzzle,
    // camera to the player.
    const glm::vec3 muzzle = bullet_fire_pos ? bullet_fire_pos->transform().position() : transform().position();
    const glm::vec3 player = player_transform ? player_transform->transform().position() : muzzle;
    const glm::vec3 camera = cam_transform ? cam_transform->transform().position() : player;
    soldier_aim::release(engine(), bullet_prefab, muzzle, soldier_aim::next_target(engine(), camera, player, bullet_count));
}

}  // namespace game
