// Type-2 soldier attacking phase; see enemy_attacking_1.h.
#include "game/enemies/movement/enemy_attacking_1.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/enemies/enemy_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/movement/answer_list.h"
#include "game/enemies/movement/enemy_movement2.h"
#include "game/enemies/movement/soldier_aim.h"
#include "game/enemies/movement/soldier_orders.h"
#include "game/enemies/movement/state_wait.h"
#include "game/level/position_distributor.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game {

namespace {
// These values index both the states field and the fallback names in state(), so all three must
// keep the same order.
enum State { kShooting = 0, kCrouch = 1, kHit = 2 };
constexpr float kArrival = 0.2f;
constexpr float kHitFlash = 0.2f;  // seconds "being_hit" stays on while shooting
}  // namespace

const std::string& enemy_attacking_1::state(int i) const {
    static const std::string kNames[] = {"shooting_state", "crouch_state", "hit_state"};
    // A states list that is too short falls back to the built-in name for that index alone: with
    // one entry, index 0 comes from the list and 1 and 2 from kNames. The index must be 0 to 2,
    // since kNames is not range-checked.
    return size_t(i) < states.size() ? states[size_t(i)] : kNames[i];
}

// Fills only the references that are still empty, so it can be called again at any stage; a
// distributor not found in awake() is looked for again at each request.
void enemy_attacking_1::find_parts() {
    if (!anim_controller)
        anim_controller = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
    if (!agent) agent = game_object().get_component<engine::nav::NavMeshAgent>();
    if (!pos_distributor) pos_distributor = soldier_orders::on_tagged<position_distributor>(engine(), "dest_wand");
}

void enemy_attacking_1::awake() {
    find_parts();
    // Only one phase runs at a time: the attacker waits while the soldier still
    // has a wandering phase to hand over from, whatever order they were added in.
    if (auto* wanderer = game_object().get_component<enemy_movement2>(); wanderer && wanderer->enabled())
        set_enabled(false);
}

void enemy_attacking_1::start() {
    find_parts();
    // The player and camera may be looked up after this, because taking a position and starting
    // the run read neither of them.
    request_for_next_attacking_pos();
    if (!player_transform) player_transform = engine().find_with_tag("Player");
    if (!cam_transform) cam_transform = engine().main_camera();
}

void enemy_attacking_1::set_bool(std::string_view name, bool value) {
    if (anim_controller) anim_controller->set_bool(name, value);
}
void enemy_attacking_1::set_float(std::string_view name, float value) {
    if (anim_controller) anim_controller->set_float(name, value);
}

void enemy_attacking_1::wait_for(int s) {
    // One set of fields holds the wait, so a new wait replaces the one in progress, and the end of
    // the replaced state is no longer acted on.
    state_wait::begin({current_state_name, waiting_end_state, wait_for_anim_start}, state(s));
}

// ---- Positions ----------------------------------------------------------------

void enemy_attacking_1::request_for_next_attacking_pos() {
    find_parts();
    if (!pos_distributor) {
        engine::log::warning("enemy_attacking_1: no position_distributor on \"dest_wand\"; the soldier stands");
        return;
    }
    // The index is the position held so far, or -1 before the first answer.
    pos_distributor->get_random_attacking_pos_2(this, mover_pos_number);
}

void enemy_attacking_1::next_pos_is(engine::GameObject* next_position, int next_point_index) {
    target_transform = next_position;
    mover_pos_number = next_point_index;
    move_to_next_pos();
}

void enemy_attacking_1::move_to_next_pos() {
    if (agent && agent->enabled()) {
        // A hit reaction or the golden bullet may have left the agent stopped, so it is released
        // before the new run.
        agent->resume();
        if (target_transform) agent->set_destination(target_transform->transform().position());
    }
    is_running = true;
    // The full distance is the starting mark for check_stuck(); a mark left from the last run,
    // which ended close to its point, would make this run look stuck from the outset.
    best_distance = target_transform ? glm::distance(transform().position(), target_transform->transform().position())
                                     : 0.0f;
    stuck_time = 0.0f;
    set_bool("running", true);
    if (agent) agent->set_speed(engine().random().range(3.5f, 4.5f));
    set_float("rand_running", 0.0f);
}

void enemy_attacking_1::release_position() {
    if (pos_distributor) pos_distributor->release_attacking_pos(mover_pos_number);
}

// ---- Every frame ------------------------------------------------------------

void enemy_attacking_1::update() {
    // The golden bullet suspends the arrival check and the stuck clock, so time spent frozen does
    // not count as being stuck. The animator wait further down goes on during it.
    if (!play_state.golden_bullet) {
        if (golden_bullet_start) {
            golden_bullet_start = false;
            if (agent && agent->enabled()) agent->resume();
        }
        // Time is added on every frame although the distance is checked only on every fifth, so
        // the clock holds the whole elapsed time at each check.
        if (is_running) stuck_time += engine().time().delta_time;
        if (is_running && ++counter >= 5) {
            counter = 0;
            const float d = target_transform
                                ? glm::distance(transform().position(), target_transform->transform().position())
                                : 0.0f;
            if (target_transform && d < kArrival) {
                if (agent && agent->enabled()) agent->reset_path();
                is_running = false;
                start_attack();
            } else if (target_transform) {
                check_stuck(d);
            }
        }
    }
    if (!waiting_end_state) return;
    // The wait has two steps: first the animator has to be seen entering the state, then leaving
    // it. Without the first step, a state not yet entered would look like one already over. The
    // single shot of a shooting state is fired on entry; during the golden bullet it is skipped,
    // but the state still counts toward the position's total.
    if (wait_for_anim_start) {
        if (state_wait::notice_start({current_state_name, waiting_end_state, wait_for_anim_start},
                                     anim_controller.get()) &&
            current_state_name == state(kShooting)) {
            face_player();
            if (!play_state.golden_bullet) fire();
        }
    } else {
        check_end_state();
    }
}

void enemy_attacking_1::check_stuck(float distance) {
    // A soldier held by a hit reaction is not stuck.
    if (distance < best_distance - 0.05f || (agent && agent->enabled() && agent->is_stopped())) {
        best_distance = std::min(best_distance, distance);
        stuck_time = 0.0f;
        return;
    }
    if (stuck_time < kStuckSeconds) return;
    stuck_time = 0.0f;
    if (distance < kStuckArrival) {
        if (agent && agent->enabled()) agent->reset_path();
        is_running = false;
        start_attack();
        return;
    }
    is_running = false;  // until the next point is given
    request_for_next_attacking_pos();
}

void enemy_attacking_1::start_attack() {
    // A soldier hit in the last stretch of its run brakes onto its point before
    // its hit reaction ends; the wait for the shooting state replaces the one
    // for the hit's end, so the hit ends here (the animator leaves the hit's
    // recovery only without "being_hit", and the next run must not stay stopped).
    if (waiting_end_state && current_state_name == state(kHit)) {
        set_bool("being_hit", false);
        if (agent && agent->enabled()) agent->resume();
    }
    // The upper bound is exclusive, so the draw is 5 to 14.
    max_shooting_allowed = engine().random().range(5, 15);
    set_bool("hide", true);
    set_bool("attack", true);
    set_bool("shoot", true);
    wait_for(kShooting);
    // This turns only the soldier itself; the model is turned too when a shot is fired.
    if (player_transform) soldier_orders::face(transform(), player_transform->transform().position());
}

void enemy_attacking_1::face_player() {
    if (!player_transform) return;
    const glm::vec3 at = player_transform->transform().position();
    soldier_orders::face(transform(), at);
    if (animtor_obj) soldier_orders::face(animtor_obj->transform(), at);
}

void enemy_attacking_1::fire() {
    if (!bullet_prefab) return;
    // Each missing object falls back to a position already known: the muzzle to the soldier, the
    // player to the muzzle, the camera to the player.
    const glm::vec3 muzzle = bullet_fire_pos ? bullet_fire_pos->transform().position() : transform().position();
    const glm::vec3 player = player_transform ? player_transform->transform().position() : muzzle;
    const glm::vec3 camera = cam_transform ? cam_transform->transform().position() : player;
    // Every fifth bullet goes straight at where the player is now.
    soldier_aim::release(engine(), bullet_prefab, muzzle, soldier_aim::next_target(engine(), camera, player, bullet_count));
}

void enemy_attacking_1::check_end_state() {
    if (!state_wait::ended({current_state_name, waiting_end_state, wait_for_anim_start},
                           anim_controller.get()))
        return;
    // A copy, because starting a new wait below changes current_state_name.
    const std::string ended = current_state_name;
    if (ended == state(kShooting)) {
        ++shoot_counter;
        // The comparison lets one more shot through than the number drawn. With 5 drawn, the ends
        // of states 1 to 5 each start another wait and the sixth end stops the cycle, giving 6
        // shots; 14 gives 15.
        if (shoot_counter <= max_shooting_allowed) {
            wait_for(kShooting);
            return;
        }
        shoot_counter = 0;
        set_bool("shoot", false);
        set_bool("hide", false);
        set_bool("attack", false);
        // The next position is requested only when the crouch state has ended, so the soldier
        // finishes ducking before it runs.
        wait_for(kCrouch);
    } else if (ended == state(kCrouch)) {
        request_for_next_attacking_pos();
    } else if (ended == state(kHit)) {
        if (agent && agent->enabled()) agent->resume();
        set_bool("being_hit", false);
    }
}

// ---- Hits and the golden bullet -----------------------------------------------

void enemy_attacking_1::play_hit_2() {
    // A soldier at its position only flashes the hit, and the wait in progress is left alone so
    // that the shooting cycle carries on. A running one is stopped, and check_end_state() releases
    // it when the hit state ends.
    if (!is_running) {
        set_bool("being_hit", true);
        invoke(msg::make_hit_false.name(), kHitFlash);
        return;
    }
    if (agent && agent->enabled()) agent->stop();
    set_bool("being_hit", true);
    wait_for(kHit);
}

void enemy_attacking_1::make_hit_false() { set_bool("being_hit", false); }

void enemy_attacking_1::stop_movement() {
    if (agent && agent->enabled()) {
        agent->set_velocity(glm::vec3(0.0f));
        agent->stop();
    }
    // update() resumes the agent on the first frame it sees this flag without
    // play_state.golden_bullet, so the flag holds the soldier only while that state is set.
    golden_bullet_start = true;
}

void enemy_attacking_1::start_movement() {
    if (agent && agent->enabled()) agent->resume();
}


void enemy_attacking_1::next_pos_is_op(engine::Value v) {
    // A value that is not a list of at least two entries is ignored, and the soldier keeps its
    // present target.
    answer_list::apply(v, [this](engine::GameObject* p, int i) { next_pos_is(p, i); });
}

}  // namespace game
