// Type-1 soldier patrol and cover fighting; see enemy_movement1.h.
#include "game/enemies/movement/enemy_movement1.h"

#include <glm/geometric.hpp>

#include "game/enemies/enemy_messages.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/movement/answer_list.h"
#include "game/enemies/movement/soldier_orders.h"
#include "game/level/dest_positions.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "platform/anim/animator_component.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game {

namespace {
constexpr float kArrival = 1.0f;        // a walk or run ends this close to its point
constexpr float kPillarArrival = 2.0f;  // the pillar's side point counts this close (strictly)
constexpr float kStayRadius = 2.0f;     // still at a firing position after arriving
constexpr int kPeriod = 5;              // the arrival checks act every fifth frame
constexpr int kStands = 15;             // firing stands (or pillar frames) per position
constexpr float kRunOnSpeed = 4.0f;     // agent speed after a position is used up
constexpr float kRunDelay = 0.1f;       // from a firing position's answer to the run

// Returns true on every fifth call made with the same counter. Patrol and firing each pass their
// own counter, so neither check uses up the other's frames.
bool every_fifth(int& counter) {
    if (++counter < kPeriod) return false;
    counter = 0;
    return true;
}
}  // namespace

void enemy_movement1::find_parts() {
    // Own parts are taken as early as possible: wave soldiers are alarmed
    // right after they are created, before their first frame.
    if (!anim) anim = game_object().get_component_in_children<engine::anim::AnimatorComponent>();
    if (!navmesh) navmesh = game_object().get_component<engine::nav::NavMeshAgent>();
    if (!en_dam) en_dam = game_object().get_component<enemy_damage>();
}

void enemy_movement1::awake() { find_parts(); }

void enemy_movement1::start() {
    find_parts();
    if (!pos_dest) pos_dest = soldier_orders::on_tagged<position_distributor>(engine(), "dest_wand");
    if (!player_look_pos) player_look_pos = engine().find_with_tag("Player");
    get_destination_position_script();
    // A soldier alarmed before its first frame still asks for a wander point here, but
    // set_next_firing_pos() drops the answer once firing mode is on.
    request_wander();
}

void enemy_movement1::set(std::string_view parameter, bool value) {
    if (anim) anim->set_bool(parameter, value);
}

// Without an animator this is false. The flags seeing_around, pillar_bool and crouching are raised
// only on a true answer, so the stages they gate then never begin.
bool enemy_movement1::in_tag(std::string_view tag) const { return anim && anim->is_tag(tag); }

glm::vec3 enemy_movement1::position() const { return transform().position(); }

void enemy_movement1::face_player() {
    if (player_look_pos) soldier_orders::face(transform(), player_look_pos->transform().position());
}

void enemy_movement1::request_wander() {
    // Looked up again because start() may not have found it; each later request is another chance.
    if (!pos_dest) pos_dest = soldier_orders::on_tagged<position_distributor>(engine(), "dest_wand");
    if (pos_dest) {
        pos_dest->get_random_position(this, recieve_pos_wand);
    } else {
        engine::log::warning("enemy_movement1: no position_distributor on \"dest_wand\"; the soldier stands");
    }
}

void enemy_movement1::request_firing() {
    get_destination_position_script();
    if (dest_positions_script) {
        dest_positions_script->get_random_position_for_firing(this, recieve_pos_firing);
    } else {
        engine::log::warning("enemy_movement1: no dest_positions on \"dest_pos\"; the soldier has nowhere to fire from");
    }
}

void enemy_movement1::get_destination_position_script() {
    if (!dest_positions_script) dest_positions_script = soldier_orders::on_tagged<dest_positions>(engine(), "dest_pos");
}

// ---- Messages and answers ---------------------------------------------------

void enemy_movement1::start_firing() {
    find_parts();
    set("after_fire_simple_run", false);
    set("look_here_there", false);
    set("idle_look", false);
    set("scared_run", true);
    // Makes the soldier turn to the player once after each alarm, at the end of its first firing
    // stand; the pillar and blocker paths share the flag.
    firsttime_look_towards_player_bool = true;
    firing_mode_activated = true;
    // From here on move_next_target() does nothing, so a wander point can no longer redirect the
    // agent.
    stop_next_pos = true;
    // True only until the first alarm, so a repeated alarm sets the animator again but does not
    // draw a second firing position.
    if (is_firing_mode_already_on) {
        get_destination_position_script();
        is_firing_mode_already_on = false;
        request_firing();
    }
}

// Despite its name this takes the answer for a wander point: it stores the wander index and leads
// to the patrol walk. Firing positions come in through set_next_firing_pos_for_firing().
void enemy_movement1::set_next_firing_pos(engine::GameObject* next_position, int next_point_index) {
    if (firing_mode_activated) return;  // the point stays taken; the alarm has won
    target_transform = next_position;
    recieve_pos_wand = next_point_index;
    move_next_target();
}

void enemy_movement1::move_next_target() {
    if (stop_next_pos || !target_transform) return;
    glm::vec3 p = target_transform->transform().position();
    soldier_orders::send(navmesh.get(), p);
    // patrol_arrival() measures against this stored copy, so it is set together with the order to
    // walk.
    target_point_wand = p;
}

void enemy_movement1::set_next_firing_pos_for_firing(engine::GameObject* next_position,
                                                     int next_point_index) {
    recieve_pos_firing = next_point_index;
    target_transform_for_firing = next_position;
    // The run is started by message name, so the name must stay registered to
    // move_firing_positions(). The target is read when the message arrives, so the latest answer
    // wins if two come within the delay.
    invoke(msg::move_firing_positions.name(), kRunDelay);
}

void enemy_movement1::move_firing_positions() {
    if (firing_mode_activated) set("scared_run", true);
    set("crouch", false);
    if (!target_transform_for_firing) return;
    glm::vec3 p = target_transform_for_firing->transform().position();
    // The destination is set before the agent is released, so it does not start off along an older
    // path.
    if (navmesh && navmesh->enabled()) navmesh->set_destination(p);
    crouching = false;
    if (navmesh && navmesh->enabled()) navmesh->resume();
    target_point_firing = p;
    // Leaving for a new point brings back the tighter arrival distance in firing_arrival().
    at_firing_position_ = false;
}

void enemy_movement1::stop_nav_mesh() {
    if (!navmesh || !navmesh->enabled() || !navmesh->has_path()) return;
    navmesh->stop();
    navmesh->reset_path();
    if (is_soldier_dead) {
        // The reference is cleared after the component is destroyed, so the null checks on navmesh
        // elsewhere skip it. Disabling this phase as well ends its updates.
        navmesh->set_enabled(false);
        game_object().destroy_component(navmesh.get());
        navmesh.reset();
        set_enabled(false);
    }
}

void enemy_movement1::golden_shot_stop_navmesh_agent() { soldier_orders::halt(navmesh.get()); }

// ---- Every frame ------------------------------------------------------------

void enemy_movement1::update() {
    // The death is latched, so stop_nav_mesh() runs once for it and the steps below are skipped
    // from then on.
    if (en_dam && en_dam->is_dead && !is_soldier_dead) {
        is_soldier_dead = true;
        stop_nav_mesh();
    }
    if (is_soldier_dead) return;

    // The order of the steps matters. firing_arrival() can open a pillar sequence that
    // pillar_run() acts on in the same frame, and each counting step comes just before the step
    // that tests its total. A count grows by at most one per frame, so the tests for exactly 15
    // cannot be overshot.
    if (every_fifth(counter)) patrol_arrival();
    patrol_look_end();
    if (every_fifth(counter_firing_mode)) firing_arrival();
    pillar_run();
    pillar_firing_start();
    pillar_firing_count();
    pillar_end();
    stand_end();
    position_end();
}

const char* enemy_movement1::look_parameter() const {
    return altering_look_here_there == 0 ? "look_here_there" : "idle_look";
}

// Has to select the same variant as look_parameter(); otherwise the soldier would start one look
// and wait for the tag of the other.
const char* enemy_movement1::look_tag() const {
    return altering_look_here_there == 0 ? "look_here_there_tag" : "idle_look_tag";
}

void enemy_movement1::patrol_arrival() {
    if (seeing_around || firing_mode_activated) return;
    if (glm::distance(position(), target_point_wand) >= kArrival) return;
    soldier_orders::halt(navmesh.get());
    set(look_parameter(), true);
    // The animator may need some frames to enter the look, and the parameter is set again at every
    // check until it does. Raising the flag earlier would let patrol_look_end() take a look that
    // has not begun for one that is over.
    if (in_tag(look_tag())) seeing_around = true;
}

void enemy_movement1::patrol_look_end() {
    if (!seeing_around || in_tag(look_tag())) return;
    seeing_around = false;
    set(look_parameter(), false);
    // Switched only after the parameter has been cleared, because look_parameter() depends on this
    // value and would otherwise clear the other look's parameter.
    altering_look_here_there = altering_look_here_there == 0 ? 1 : 0;
    request_wander();
}

void enemy_movement1::firing_arrival() {
    // Before the first firing position there is nothing to arrive at. In a
    // pillar sequence the arrival has been handled: checking again would halt
    // the run to the side point before it leaves the pillar, for good.
    engine::GameObject* spot = target_transform_for_firing.get();
    if (!spot || crouching || pillar_bool) return;
    // Once there, a soldier nudged aside by another one standing on the same
    // point still counts as there; otherwise it would wait for good.
    const float d = glm::distance(position(), target_point_firing);
    // Arriving takes less than 1 unit, but staying allows anything under 2. A soldier that arrives
    // at 0.9 and is pushed to 1.6 still counts as there, while one that has not yet arrived does
    // not at 1.6.
    if (d >= (at_firing_position_ ? kStayRadius : kArrival)) return;
    at_firing_position_ = true;
    soldier_orders::halt(navmesh.get());
    set("after_fire_simple_run", false);
    set("scared_run", false);
    target_properties* props = spot->get_component<target_properties>();
    // The check repeats while the soldier stands here, so the spot is remembered to warn once
    // rather than every fifth frame.
    if (!props && warned_spot_ != spot) {
        engine::log::warning("enemy_movement1: firing position \"" + spot->name() +
                             "\" has no target_properties; treated as a blocker");
        warned_spot_ = spot;
    }
    if (!props || props->is_blocker) {
        set("crouch", true);
        set("one_frame", true);
        set("after_fire_simple_run", false);
    }
    if (props && props->is_pillar) {
        target_pro_script = props;
        set("crouch", false);
        set("idle_pillar", true);
        soldier_orders::halt(navmesh.get());
        // Raised only when the animator has reached the pillar idle; until then the next checks
        // repeat the request. Once raised, it shuts out further arrival checks.
        if (in_tag("idle_for_pillar")) pillar_bool = true;
    }
    // Marks a firing stand in progress and holds off further arrival checks. stand_end() clears it
    // when the animator leaves the stand, and the next check then asks for another, so each round
    // adds one to fifteen_times.
    if (in_tag("firing_stand_tag")) crouching = true;
}

void enemy_movement1::pillar_run() {
    if (!pillar_bool || one_time) return;
    engine::GameObject* side = target_pro_script ? target_pro_script->get_pillar_new_destination() : nullptr;
    // A pillar without a side point is fired from where the soldier stands.
    rec_pos_pillar = side ? side : target_transform_for_firing.get();
    if (navmesh && navmesh->enabled() && rec_pos_pillar) {
        // The agent was halted on arrival, so it needs a new destination and then a resume to run
        // to the side point.
        navmesh->reset_path();
        navmesh->set_destination(rec_pos_pillar->transform().position());
        navmesh->resume();
    }
    set("idle_pillar", false);
    set("after_pillar_run", true);
    one_time = true;
}

void enemy_movement1::pillar_firing_start() {
    // The counter runs on every frame but only acts (and restarts) in a pillar sequence.
    ++counter_pillar;
    // The counter may already be past 5 when a sequence begins, so the first check can come at
    // once and the later ones every fifth frame.
    if (!pillar_bool || counter_pillar < kPeriod) return;
    counter_pillar = 0;
    if (!rec_pos_pillar) return;
    // When no side point was given, this measures to the firing position the soldier has already
    // reached, so it normally passes straight away.
    if (glm::distance(position(), rec_pos_pillar->transform().position()) >= kPillarArrival) return;
    face_player();
    soldier_orders::halt(navmesh.get());
    set("after_pillar_run", false);
    set("start_fire_for_pillar", true);
    set("one_frame", true);
    if (in_tag("firing_stand_tag")) pillar_check = true;
}

void enemy_movement1::pillar_firing_count() {
    // Once the firing stand has been seen, each frame spent outside it adds one. The total is
    // therefore in frames, unlike fifteen_times, which counts whole stands.
    if (!pillar_bool || !pillar_check || in_tag("firing_stand_tag")) return;
    engine::log::info("print for fire, for pillar");
    if (firsttime_look_towards_player_bool) {
        face_player();
        firsttime_look_towards_player_bool = false;
    }
    ++fifteen_times_pillar;
    set("crouch", false);
}

void enemy_movement1::pillar_end() {
    if (fifteen_times_pillar != kStands) return;
    set("one_frame", false);
    fifteen_times_pillar = 0;
    set("start_fire_for_pillar", false);
    set("after_fire_simple_run", true);
    if (navmesh) navmesh->set_speed(kRunOnSpeed);
    // firing_arrival() ignores arrivals while this is set, so it has to be cleared for the next
    // position to be noticed.
    pillar_bool = false;
    request_firing();
}

void enemy_movement1::stand_end() {
    // A stand is over when the animator leaves the tagged state after having been seen in it.
    if (!crouching || in_tag("firing_stand_tag")) return;
    if (firsttime_look_towards_player_bool) {
        face_player();
        firsttime_look_towards_player_bool = false;
    }
    engine::log::info("print for fire, for blocker");
    crouching = false;
    ++fifteen_times;
    set("crouch", false);
}

void enemy_movement1::position_end() {
    // After 15 stands the total starts again from 0 and another firing position is requested, with
    // the index of the present one passed along.
    if (fifteen_times != kStands) return;
    set("one_frame", false);
    fifteen_times = 0;
    set("start_fire_for_pillar", false);
    set("after_fire_simple_run", true);
    if (navmesh) navmesh->set_speed(kRunOnSpeed);
    crouching = false;
    set("after_fire_simple_run", true);
    request_firing();
}


void enemy_movement1::set_next_firing_pos_op(engine::Value v) {
    // A malformed value is ignored without a warning, so the present target stays.
    answer_list::apply(v, [this](engine::GameObject* p, int i) { set_next_firing_pos(p, i); });
}

void enemy_movement1::set_next_firing_pos_for_firing_op(engine::Value v) {
    answer_list::apply(v, [this](engine::GameObject* p, int i) { set_next_firing_pos_for_firing(p, i); });
}

}  // namespace game
