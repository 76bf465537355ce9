// Type-2 soldier wandering phase; see enemy_movement2.h.
#include "game/enemies/movement/enemy_movement2.h"

#include <glm/geometric.hpp>

#include "game/enemies/enemy_messages.h"
#include "game/core/play_state.h"
#include "game/enemies/movement/answer_list.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/soldier_orders.h"
#include "game/enemies/movement/state_wait.h"
#include "game/level/position_distributor.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game {

namespace {
// These values index states. The two hits end differently: kHit, taken while walking, goes on to
// the alarm reaction, while kHit2, taken while standing, leads straight to the hand-over.
enum State { kIdle = 0, kHit = 1, kReaction = 2, kHit2 = 3 };
constexpr float kArrival = 0.2f;
// Must stay between kIdling (0.1) and kWalking (0.2), since the animator parameter is also read
// back to tell a standing soldier from a walking one.
constexpr float kStandingBelow = 0.11f;  // "mover_speed" below this: standing idle
constexpr float kWalking = 0.2f;
constexpr float kIdling = 0.1f;
}  // namespace

// The states list can be edited, so an entry it lacks falls back to the built-in name: with two
// entries, state(3) gives "hit_state_2". The fallback has no range check, so i must be 0 to 3.
const std::string& enemy_movement2::state(int i) const {
    static const std::string kNames[] = {"idle_state", "hit_state", "first_reaction_state", "hit_state_2"};
    return size_t(i) < states.size() ? states[size_t(i)] : kNames[i];
}

// Fills only the empty references, so it can be called repeatedly; a part that was missing earlier
// gets another chance at the next request or alarm.
void enemy_movement2::find_parts() {
    if (!anim_controller)
        anim_controller = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
    if (!agent) agent = game_object().get_component<engine::nav::NavMeshAgent>();
    if (!normal_pos_distributor) normal_pos_distributor = soldier_orders::on_tagged<position_distributor>(engine(), "dest_wand");
}

void enemy_movement2::awake() {
    find_parts();
    // One phase at a time: the attacker waits for the hand-over (whichever of
    // the two was added first).
    if (enabled())
        if (auto* attacker = game_object().get_component<enemy_attacking_1>()) attacker->set_enabled(false);
}

void enemy_movement2::start() {
    find_parts();
    // The random delay spreads out the requests of soldiers that start together. It is scheduled
    // by name so that hand_over() can cancel it.
    invoke(msg::request_for_next_pos.name(), engine().random().range(0.01f, 0.3f));
}

// Without an animator this reads 0, which counts as standing.
float enemy_movement2::mover_speed() const {
    return anim_controller ? anim_controller->get_float("mover_speed") : 0.0f;
}
void enemy_movement2::set_float(std::string_view name, float value) {
    if (anim_controller) anim_controller->set_float(name, value);
}
void enemy_movement2::set_bool(std::string_view name, bool value) {
    if (anim_controller) anim_controller->set_bool(name, value);
}

// The three fields describe a single wait, so a hit during an idle replaces the wait for that
// idle's end.
void enemy_movement2::wait_for(int s) {
    state_wait::begin({current_state_name, waiting_end_state, wait_for_anim_start}, state(s));
}

// ---- Positions ----------------------------------------------------------------

void enemy_movement2::request_for_next_pos() {
    // A scheduled request can come due after the hand-over; the attacker owns the agent then.
    if (!enabled()) return;
    find_parts();
    if (!normal_pos_distributor) {
        engine::log::warning("enemy_movement2: no position_distributor on \"dest_wand\"; the soldier stands");
        return;
    }
    normal_pos_distributor->get_random_pos_2(this, mover_pos_number);
}

void enemy_movement2::next_pos_is(engine::GameObject* next_position, int next_point_index) {
    if (!enabled() || !normal_pos_distributor) return;
    position_distributor& d = *normal_pos_distributor;
    if (next_point_index < 0 || size_t(next_point_index) >= d.pos_free_lock_wand.size()) return;
    // Despite the field's name, true means taken.
    if (d.pos_free_lock_wand[size_t(next_point_index)]) {
        d.get_random_pos_2(this, -1);
        return;
    }
    // Lock and index are set together, because release_position() gives back whatever
    // mover_pos_number holds. Accepting index 3 sets lock 3 and stores 3.
    d.pos_free_lock_wand[size_t(next_point_index)] = true;
    target_transform = next_position;
    mover_pos_number = next_point_index;
    move_to_next_pos();
}

void enemy_movement2::move_to_next_pos() {
    if (target_transform) soldier_orders::send(agent.get(), target_transform->transform().position());
    if (agent) agent->set_speed(engine().random().range(1.1f, 1.9f));
    // This is the animator's parameter, not the agent's speed: it is 0.2 whatever speed was drawn
    // above.
    set_float("mover_speed", kWalking);
    is_normal_moving = true;
}

void enemy_movement2::release_position() {
    if (normal_pos_distributor) normal_pos_distributor->release_wand_pos(mover_pos_number);
}

// ---- Every frame ------------------------------------------------------------

void enemy_movement2::update() {
    // The golden-bullet camera holds back only the resume and the arrival check; the animation
    // waits further down go on.
    if (!play_state.golden_bullet) {
        // Cleared before resuming, so the agent is resumed once per freeze.
        if (golden_bullet_start) {
            golden_bullet_start = false;
            if (agent && agent->enabled()) agent->resume();
        }
        // The counter advances only while walking: four frames pass, the fifth measures the
        // distance and starts again from 0.
        if (is_normal_moving && ++counter >= 5) {
            counter = 0;
            if (target_transform &&
                glm::distance(transform().position(), target_transform->transform().position()) < kArrival)
                play_idle_anim();
        }
    }
    if (!waiting_end_state) return;
    // The awaited state must first be seen to begin. Checking for its end straight away would find
    // the animator still in the previous state and finish the wait too early.
    if (wait_for_anim_start) {
        state_wait::notice_start({current_state_name, waiting_end_state, wait_for_anim_start},
                                 anim_controller.get());
    } else {
        check_end_state();
    }
}

void enemy_movement2::play_idle_anim() {
    if (agent && agent->enabled()) agent->reset_path();
    is_normal_moving = false;
    set_float("rand_idle", float(engine().random().range(0, 3)));
    // Besides driving the animation, 0.1 is below kStandingBelow, so a hit or alarm during the
    // idle takes the standing branch.
    set_float("mover_speed", kIdling);
    wait_for(kIdle);
}

void enemy_movement2::check_end_state() {
    if (!state_wait::ended({current_state_name, waiting_end_state, wait_for_anim_start},
                           anim_controller.get()))
        return;
    // A copy, because react() begins a new wait that overwrites current_state_name.
    const std::string ended = current_state_name;
    if (ended == state(kIdle)) {
        set_float("mover_speed", kWalking);
        request_for_next_pos();
    } else if (ended == state(kHit)) {
        set_bool("being_hit", false);
        // A soldier hit during its alarm reaction has had the alarm already;
        // without this it would stand for good in the wandering phase.
        if (!is_chukanna) react();
        else hand_over();
    } else if (ended == state(kReaction)) {
        set_bool("being_react", false);
        hand_over();
    } else if (ended == state(kHit2)) {
        // Undoes the idle value of 0.1 before the attacker takes over; no alarm reaction is played
        // on this path.
        set_float("mover_speed", kWalking);
        set_bool("being_hit", false);
        hand_over();
    }
}

// ---- Hits and the alarm -------------------------------------------------------

void enemy_movement2::hit_play_2() {
    // Nothing here clears this again, and start_action() returns at once when it is set, so a
    // later alarm cannot disturb the hit sequence.
    is_hitted = true;
    if (is_normal_moving) {
        if (agent && agent->enabled() && agent->has_path()) agent->stop();
        // Ends the arrival checks, which could otherwise start an idle in the middle of the hit.
        is_normal_moving = false;
        wait_for(kHit);
    } else if (mover_speed() < kStandingBelow) {
        wait_for(kHit2);
    } else {
        return;
    }
    // Reached only when a wait was begun above, as it is the end of that wait that clears the
    // parameter in check_end_state().
    set_bool("being_hit", true);
}

void enemy_movement2::start_action() {
    if (is_hitted) return;
    find_parts();
    if (is_normal_moving) {
        if (agent && agent->enabled() && agent->has_path()) agent->stop();
        // A repeated alarm finds is_chukanna set and does not restart the reaction.
        if (!is_chukanna) react();
    } else if (mover_speed() < kStandingBelow) {
        // A standing soldier skips the reaction: it is set running and handed over in the same
        // call.
        set_float("mover_speed", kWalking);
        set_bool("running", true);
        set_bool("being_hit", false);
        hand_over();
    }
}

void enemy_movement2::react() {
    is_chukanna = true;
    set_bool("being_react", true);
    // Only a draw of 1 gives 1.0 and every other draw gives 0.0, so the 0.0 reaction is the more
    // frequent.
    set_float("rand_reaction", engine().random().range(0, 3) == 1 ? 1.0f : 0.0f);
    wait_for(kReaction);
}

void enemy_movement2::hand_over() {
    // A request may still be pending from start(), and this phase must not ask for wander
    // positions once the attacker has the agent.
    cancel_invoke(msg::request_for_next_pos.name());
    // Switched off before the attacker is switched on, so the two phases are not enabled together.
    set_enabled(false);
    if (auto* attacker = game_object().get_component<enemy_attacking_1>()) attacker->set_enabled(true);
}

void enemy_movement2::stop_movement() {
    if (agent && agent->enabled()) agent->stop();
    // update() resumes the agent in the first frame that finds play_state.golden_bullet false, so
    // that flag has to be up before the next update for the freeze to hold.
    golden_bullet_start = true;
}

void enemy_movement2::start_movement() {
    if (agent && agent->enabled()) agent->resume();
}


void enemy_movement2::next_pos_is_op(engine::Value v) {
    answer_list::apply(v, [this](engine::GameObject* p, int i) { next_pos_is(p, i); });
}

}  // namespace game
