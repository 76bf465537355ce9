// The golden bullet's flight; see golden_effect_controller.h.
#include "game/player/weapon/golden_effect_controller.h"

#include "game/audio/audio_messages.h"
#include "game/enemies/enemy_messages.h"
#include "game/player/player_messages.h"
#include <cmath>

#include "platform/anim/animation_component.h"
#include "platform/core/engine.h"

namespace game {

namespace {
const char* const kCamClip = "cam_anim1";
}

void golden_effect_controller::awake() {
    for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier"))
        s->send(msg::golden_shot_stop_navmesh_agent, engine::SendOptions::DontRequireReceiver);
    engine().time().time_scale = 0.5f;
    is_golden_bullet = true;
    if (engine::GameObject* panel = engine().find_with_tag("zoom_panel")) {
        zoom_panel = panel;
        panel->set_active(false);
    }
}

void golden_effect_controller::start() {
    if (engine::GameObject* voice = engine().find_with_tag("interactive_sound")) voice->send(msg::play_golden_shot);
    if (engine::GameObject* cam = cam_object.get()) cam_anim = cam->get_component<engine::anim::AnimationComponent>();
    if (auto* a = cam_anim.get()) {
        // Without its clip the flight keeps its default length instead of dividing by zero.
        const float length = a->length(kCamClip);
        if (length > 0.0f) time_of_lerper = length / 14.5f;
        a->set_speed(kCamClip, 2.5f);
    }
    start_position = transform().position();
}

void golden_effect_controller::set_final_target(glm::vec3 point) {
    final_target = point;
    transform().look_at(point);
}

void golden_effect_controller::set_final_gb(engine::GameObject* object) {
    if (object) final_gb = object;
}

void golden_effect_controller::start_moving() {
    start_movement = true;
    game_object().send(msg::fade_out);
    engine().time().time_scale = 0.5f;
    if (auto* a = cam_anim.get()) a->cross_fade(kCamClip, 0.01f);
}

void golden_effect_controller::update() {
    engine::Time& time = engine().time();
    if (time.time_scale <= 0.0f || !start_movement || game_object().is_destroyed()) return;
    const float dt = time.delta_time;
    speed_lerper += dt / time_of_lerper;
    // The game keeps slowing down during the flight.
    const float ts = time.time_scale;
    time.time_scale = std::fabs(0.1f - ts) <= 0.5f * dt ? 0.1f : ts + (0.1f > ts ? 0.5f : -0.5f) * dt;
    transform().set_position(glm::mix(start_position, final_target, glm::clamp(speed_lerper, 0.0f, 1.0f)));
    // A target that died some other way on the flight (a bullet already on its
    // way, a blast) still ends the sequence here: otherwise the game would stay
    // slowed and every soldier of a later wave frozen for good.
    if (speed_lerper >= 1.0f) impact();
}

void golden_effect_controller::impact() {
    engine::GameObject* hit = final_gb.get();
    if (hit && hit->compare_tag("enemy_soldier")) hit->send(msg::damage_is, 10000.0f);
    engine().time().time_scale = 1.0f;
    game_object().send(msg::play_hit_sound);
    if (engine::GameObject* cam = cam_object.get()) {
        cam->transform().set_parent(nullptr, true);
        if (auto* a = cam_anim.get()) a->stop();
        cam->send(msg::start_backing, &game_object());
    }
    if (engine::GameObject* panel = zoom_panel.get()) panel->set_active(true);
    engine().destroy(&game_object());
}

}  // namespace game
