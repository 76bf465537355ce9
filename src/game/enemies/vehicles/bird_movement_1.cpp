// Bird of prey; see bird_movement_1.h.
#include "game/enemies/vehicles/bird_movement_1.h"

#include "game/player/player_messages.h"
#include "game/enemies/enemy_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/vehicles/steering.h"
#include "game/level/array_start_pos.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

// Moves the bird through wandering, diving and striking, with flags choosing which steps run in a
// frame. Wandering starts here and repeats from point to point until start_shooting fixes a dive
// target; the dive asks for an effect, and start_killing_player then begins the strike. Once the
// after-strike clip has ended, the bird goes back to wandering. The clip number set by these steps
// is put into effect at the end of the frame.
void bird_movement_1::start() {
    player = engine().find_with_tag("Player");
    engine::GameObject* env = engine().find_with_tag("env");
    array_start_pos* record = env ? env->get_component<array_start_pos>() : nullptr;
    if (record) {
        speed = engine().random().range(record->speed_of_bird.x, record->speed_of_bird.y);
        chasing_speed = record->speed_of_chasing;
    } else {
        engine::log::info("Bird_Movement_1 ::: Not able to get env");
    }
    if (engine::GameObject* container = engine().find_with_tag("bird_moving_container"))
        way_points = steer::container_points(*container);
    else
        engine::log::info("Birds Flying Container Could not found");
    pick_point();
}

void bird_movement_1::pick_point() {
    animation_number = kFlyClip;
    int count = int(way_points.size());
    if (count == 0) {
        is_moving = false;  // no points: it stays where it is
        return;
    }
    current_pt = steer::draw_point(count, current_pt);
    current_target = steer::point_position(way_points, current_pt, transform().position());
    is_moving = true;
}

void bird_movement_1::update() {
    // Holds position, strike progress and frame counter as they are while the flag is set.
    if (play_state.golden_bullet) return;
    float dt = engine().time().delta_time;
    if (is_moving) wander(dt);
    if (attack_mode && !is_moving) dive(dt);
    if (kill_the_player) strike(dt);
    // Runs last so that it sees the clip number chosen by this frame's movement.
    keep_clip_playing();
}

void bird_movement_1::wander(float dt) {
    engine::Transform& t = transform();
    glm::quat look = steer::look_rotation(current_target - t.position(), t.rotation());
    t.set_rotation(steer::slerp_clamped(t.rotation(), look, dt * damping));
    t.set_position(t.position() + t.forward() * (speed * dt));
    bool reached;
    // Four frames out of five need the bird to be at the point itself; the fifth accepts 3.3
    // units, so a bird circling a point it cannot hit exactly still moves on.
    if (++frame_counter >= 5) {
        frame_counter = 0;
        reached = glm::distance(t.position(), current_target) < kLooseArrival;
    } else {
        reached = steer::same_point(t.position(), current_target);
    }
    // After the kill no point counts as reached, so the bird keeps steering towards the same one.
    if (player_killed) reached = false;
    if (!reached) return;
    is_moving = false;
    pick_point();
}

void bird_movement_1::start_shooting() {
    if (attack_mode) return;
    is_moving = false;
    attack_mode = true;
    animation_number = kDiveClip;
    engine::GameObject* cam = engine().main_camera();
    // Taken once, so the dive does not follow a camera that moves later. Without a camera the
    // player's position serves, and without either the previous target stays.
    final_target = cam ? cam->transform().position()
                       : (player ? player->transform().position() : final_target);
}

void bird_movement_1::dive(float dt) {
    engine::Transform& t = transform();
    t.look_at(final_target);
    t.set_position(steer::move_towards(t.position(), final_target, chasing_speed * dt));
    // Distances are checked every fifth frame. The counter is shared with wandering and not reset
    // when the dive starts, so the first check may come sooner. At speed 4 and 0.02 s frames, the
    // bird covers up to 0.4 units between checks.
    if (++frame_counter < 5) return;
    frame_counter = 0;
    float d = glm::distance(t.position(), final_target);
    if (d < kEffectDistance && !is_effect_called) {
        is_effect_called = true;
        request_effect();
    }
    if (d < kDiveEnd) {
        attack_mode = false;
        request_effect();
    }
}

void bird_movement_1::request_effect() {
    engine::GameObject* fx = engine().find_with_tag("enemy_effect_controller");
    if (!fx) {
        engine::log::warning("bird_movement_1: no object tagged \"enemy_effect_controller\"");
        return;
    }
    // The message carries the animation component if there is one, otherwise this component.
    engine::Component* player_of_clips = anim ? static_cast<engine::Component*>(anim.get()) : this;
    fx->send(msg::start_the_effect, player_of_clips);
}

void bird_movement_1::start_killing_player() {
    kill_the_player = true;
    start_killing_pos = transform().position();
    if (anim) anim->stop();
    animation_number = kStrikeClip;
}

void bird_movement_1::strike(float dt) {
    if (kill_duration > 0.0f)
        killing_progress += dt / kill_duration;
    else
        killing_progress = 1.0f;
    float k = glm::clamp(killing_progress, 0.0f, 1.0f);
    // Computed from the fixed start and end points, so it overrides a dive step made earlier in
    // the same frame. With 0.5 s and 0.02 s frames, progress grows by 0.04 and the strike takes
    // about 25 frames.
    transform().set_position(glm::mix(start_killing_pos, final_target, k));
    if (killing_progress < 1.0f) return;
    player_killed = true;
    kill_the_player = false;
    animation_number = kAfterStrikeClip;
    if (anim) {
        anim->stop();
        // Started here and not left to keep_clip_playing, which runs later in this frame and would
        // take a clip that is not yet playing for one that has ended.
        if (const std::string* c = clip(kAfterStrikeClip)) anim->cross_fade(*c, 0.01f);
    }
    engine().time().time_scale = 1.0f;
    if (player) player->send(msg::kill_the_player);
}

const std::string* bird_movement_1::clip(int index) const {
    // The clip list may be shorter than the clip numbers in use; callers get null and play
    // nothing.
    if (index < 0 || index >= int(animations.size())) return nullptr;
    return &animations[size_t(index)];
}

void bird_movement_1::keep_clip_playing() {
    if (!anim) {
        // Nothing plays: the after-strike clip counts as ended at once.
        if (animation_number == kAfterStrikeClip) pick_point();
        return;
    }
    const std::string* c = clip(animation_number);
    if (c && anim->is_playing(*c)) return;
    // Reaching this point with the after-strike number means that clip has ended or is absent.
    // pick_point changes the number to the flying clip, so the name has to be looked up again.
    if (animation_number == kAfterStrikeClip) {
        pick_point();
        c = clip(animation_number);
    }
    if (c) anim->cross_fade(*c, 0.01f);
}

}  // namespace game
