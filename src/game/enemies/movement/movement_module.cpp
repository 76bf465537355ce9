// Component registration for soldier movement; see movement_module.h.
#include "game/enemies/movement/movement_module.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/movement/enemy_attacking_1.h"
#include "game/enemies/movement/enemy_movement1.h"
#include "game/enemies/movement/enemy_movement2.h"
#include "game/enemies/movement/firing_stand_shots.h"
#include "game/level/dest_positions.h"
#include "game/level/position_distributor.h"
#include "game/level/target_properties.h"
#include "platform/anim/animator_component.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game {

// Publishes the four soldier components by name. A field entry ties a name to a member and an op
// entry ties a name to a method, so that messages can call it. Where an op name comes from a msg
// constant, callers can use the same constant: enemy_movement2 schedules and cancels its position
// request through msg::request_for_next_pos. Replacing such a constant with a literal would let
// the two sides drift apart.
void register_enemies_movement_types(engine::Registry& r) {
    using M1 = enemy_movement1;
    // The two allocator answers keep their plain names but are bound to the _op forms, because a
    // message brings one Value holding the point object and the index, while the C++ methods take
    // them as two arguments. The other ops take no arguments and bind directly. The private
    // members at_firing_position_ and warned_spot_ have no entry, so they cannot be reached by
    // name; the counters and sequence flags can.
    r.component<M1>("enemy_movement1")
        .field("anim", &M1::anim)
        .field("player_look_pos", &M1::player_look_pos)
        .field("pos_dest", &M1::pos_dest)
        .field("dest_positions_script", &M1::dest_positions_script)
        .field("en_dam", &M1::en_dam)
        .field("target_point_wand", &M1::target_point_wand)
        .field("target_point_firing", &M1::target_point_firing)
        .field("navmesh", &M1::navmesh)
        .field("recieve_pos_wand", &M1::recieve_pos_wand)
        .field("recieve_pos_firing", &M1::recieve_pos_firing)
        .field("stop_next_pos", &M1::stop_next_pos)
        .field("counter", &M1::counter)
        .field("counter_firing_mode", &M1::counter_firing_mode)
        .field("counter_pillar", &M1::counter_pillar)
        .field("seeing_around", &M1::seeing_around)
        .field("is_soldier_dead", &M1::is_soldier_dead)
        .field("is_firing_mode_already_on", &M1::is_firing_mode_already_on)
        .field("crouching", &M1::crouching)
        .field("fifteen_times", &M1::fifteen_times)
        .field("firing_mode_activated", &M1::firing_mode_activated)
        .field("altering_look_here_there", &M1::altering_look_here_there)
        .field("target_transform", &M1::target_transform)
        .field("target_transform_for_firing", &M1::target_transform_for_firing)
        .field("pillar_bool", &M1::pillar_bool)
        .field("target_pro_script", &M1::target_pro_script)
        .field("fifteen_times_pillar", &M1::fifteen_times_pillar)
        .field("one_time", &M1::one_time)
        .field("pillar_check", &M1::pillar_check)
        .field("rec_pos_pillar", &M1::rec_pos_pillar)
        .field("firsttime_look_towards_player_bool", &M1::firsttime_look_towards_player_bool)
        .op(msg::start_firing, &M1::start_firing)
        .op("move_next_target", &M1::move_next_target)
        .op(msg::move_firing_positions, &M1::move_firing_positions)
        .op("get_destination_position_script", &M1::get_destination_position_script)
        .op("stop_nav_mesh", &M1::stop_nav_mesh)
        .op(msg::golden_shot_stop_navmesh_agent, &M1::golden_shot_stop_navmesh_agent)
        .op("set_next_firing_pos", &M1::set_next_firing_pos_op)
        .op("set_next_firing_pos_for_firing", &M1::set_next_firing_pos_for_firing_op);

    using M2 = enemy_movement2;
    // The request_for_next_pos op is essential: start() does not call the method but invokes it by
    // this name 0.01 to 0.3 seconds later, and without the entry the soldier would not get its
    // first wander position. The states list is a field too, so its length may change, which is
    // why state() has fallback names. The private steps react, hand_over and wait_for are left
    // out, and are reached only through the public methods.
    r.component<M2>("enemy_movement2")
        .field("anim_controller", &M2::anim_controller)
        .field("agent", &M2::agent)
        .field("normal_pos_distributor", &M2::normal_pos_distributor)
        .field("mover_pos_number", &M2::mover_pos_number)
        .field("target_transform", &M2::target_transform)
        .field("is_normal_moving", &M2::is_normal_moving)
        .field("states", &M2::states)
        .field("current_state_name", &M2::current_state_name)
        .field("waiting_end_state", &M2::waiting_end_state)
        .field("wait_for_anim_start", &M2::wait_for_anim_start)
        .field("is_chukanna", &M2::is_chukanna)
        .field("is_hitted", &M2::is_hitted)
        .field("counter", &M2::counter)
        .field("golden_bullet_start", &M2::golden_bullet_start)
        .op(msg::request_for_next_pos, &M2::request_for_next_pos)
        .op("next_pos_is", &M2::next_pos_is_op)
        .op("move_to_next_pos", &M2::move_to_next_pos)
        .op("play_idle_anim", &M2::play_idle_anim)
        .op("check_end_state", &M2::check_end_state)
        .op("hit_play_2", &M2::hit_play_2)
        .op("start_action", &M2::start_action)
        .op("stop_movement", &M2::stop_movement)
        .op("start_movement", &M2::start_movement)
        .op("release_position", &M2::release_position);

    using A1 = enemy_attacking_1;
    // Many names here also appear under enemy_movement2, among them agent, mover_pos_number,
    // next_pos_is, check_end_state and stop_movement. Both components sit on the same soldier, so
    // a name alone does not tell which phase is meant; the component has to be known as well. The
    // spelling animtor_obj matches the member and must be changed in both places or in neither. As
    // with the wandering phase, next_pos_is is bound to the form that takes a single Value.
    r.component<A1>("enemy_attacking_1")
        .field("animtor_obj", &A1::animtor_obj)
        .field("anim_controller", &A1::anim_controller)
        .field("bullet_prefab", &A1::bullet_prefab)
        .field("bullet_fire_pos", &A1::bullet_fire_pos)
        .field("cam_transform", &A1::cam_transform)
        .field("bullet_count", &A1::bullet_count)
        .field("agent", &A1::agent)
        .field("pos_distributor", &A1::pos_distributor)
        .field("mover_pos_number", &A1::mover_pos_number)
        .field("target_transform", &A1::target_transform)
        .field("states", &A1::states)
        .field("current_state_name", &A1::current_state_name)
        .field("waiting_end_state", &A1::waiting_end_state)
        .field("wait_for_anim_start", &A1::wait_for_anim_start)
        .field("counter", &A1::counter)
        .field("is_running", &A1::is_running)
        .field("shoot_counter", &A1::shoot_counter)
        .field("max_shooting_allowed", &A1::max_shooting_allowed)
        .field("player_transform", &A1::player_transform)
        .field("golden_bullet_start", &A1::golden_bullet_start)
        .op("request_for_next_attacking_pos", &A1::request_for_next_attacking_pos)
        .op("next_pos_is", &A1::next_pos_is_op)
        .op("move_to_next_pos", &A1::move_to_next_pos)
        .op("start_attack", &A1::start_attack)
        .op("check_end_state", &A1::check_end_state)
        .op("play_hit_2", &A1::play_hit_2)
        .op(msg::make_hit_false, &A1::make_hit_false)
        .op("stop_movement", &A1::stop_movement)
        .op("start_movement", &A1::start_movement)
        .op("release_position", &A1::release_position);

    using S1 = firing_stand_shots;
    // Fields only: this component has no ops, as its work is done from start() and update(). Of
    // the references, bullet_prefab is the one that must be assigned, since fire() returns without
    // it. The animator, player and camera are looked up in start() when empty, and an empty
    // bullet_fire_pos means the soldier's own position. A larger fire_at releases the bullet later
    // in the stand; it is a fraction of the animation, not seconds.
    r.component<S1>("firing_stand_shots")
        .field("anim", &S1::anim)
        .field("bullet_prefab", &S1::bullet_prefab)
        .field("bullet_fire_pos", &S1::bullet_fire_pos)
        .field("cam_transform", &S1::cam_transform)
        .field("player_transform", &S1::player_transform)
        .field("bullet_count", &S1::bullet_count)
        .field("fire_at", &S1::fire_at)
        .field("fired_this_stand", &S1::fired_this_stand);
}

}  // namespace game
