// Enemy component registration; see enemies_module.h.
#include "game/enemies/enemies_module.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/body_sink.h"
#include "game/enemies/change_textures.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_damage.h"
#include "game/enemies/enemy_damage_manager.h"
#include "game/enemies/enemy_properties.h"
#include "game/enemies/health_bar_controller.h"
#include "game/enemies/texture_no.h"
#include "platform/anim/animator_component.h"
#include "platform/core/registry.h"
#include "platform/physics/rigidbody.h"

namespace game {

// Ties each component's fields and operations to the names and messages the engine knows them by.
// The strings are the keys scene files use, so renaming one here cuts off scenes that set it,
// while renaming a C++ member changes nothing for them. Several types take the same message, which
// lets a sender hit or alarm a soldier without knowing which kind it is.
void register_enemies_types(engine::Registry& r) {
    using D = enemy_damage;
    // The same damage_is message is also bound for enemy_damage_manager and enemy_controller
    // below. my_spawn_id is bound here although the handler ignores the number.
    r.component<D>("enemy_damage")
        .field("health_value", &D::health_value)
        .field("is_dead", &D::is_dead)
        .field("blood_prefab", &D::blood_prefab)
        .field("dead_rag_doll", &D::dead_rag_doll)
        .field("explosion_prefeb", &D::explosion_prefeb)
        .field("barrel_explosion", &D::barrel_explosion)
        .field("health_dis_contrl", &D::health_dis_contrl)
        .field("animator", &D::animator)
        .field("text_no", &D::text_no)
        .op(msg::damage_is, &D::damage_is)
        .op(msg::die_with_barrel_explosion, &D::die_with_barrel_explosion)
        .op(msg::die_with_air_strike, &D::die_with_air_strike)
        .op(msg::start_shooting, &D::start_shooting)
        .op(msg::golden_shot_stop_navmesh_agent, &D::golden_shot_stop_navmesh_agent)
        .op(msg::my_spawn_id, &D::my_spawn_id);

    // Health is a float here, so a hit of 0.5 takes 100 down to 99.5, while the two soldier types
    // truncate that hit to 0.
    r.component<enemy_damage_manager>("enemy_damage_manager")
        .field("total_health", &enemy_damage_manager::total_health)
        .op(msg::damage_is, &enemy_damage_manager::damage_is);

    using C = enemy_controller;
    // Some of these fields are runtime state rather than settings: start() overwrites
    // cam_transform, is_running, current_animation and gameobject_rigid, and awake() sets
    // target_point for paratroopers, so scene values for those do not last.
    r.component<C>("enemy_controller")
        .field("player", &C::player)
        .field("player_pos", &C::player_pos)
        .field("cam_transform", &C::cam_transform)
        .field("is_running", &C::is_running)
        .field("current_animation", &C::current_animation)
        .field("is_dead", &C::is_dead)
        .field("target_point", &C::target_point)
        .field("counter", &C::counter)
        .field("health_value", &C::health_value)
        .field("is_soldier_dead", &C::is_soldier_dead)
        .field("bullet_count", &C::bullet_count)
        .field("gui_script", &C::gui_script)
        .field("my_pos_id", &C::my_pos_id)
        .field("animations", &C::animations)
        .field("anim", &C::anim)
        .field("bullet_prefab", &C::bullet_prefab)
        .field("bullet_fire_pos", &C::bullet_fire_pos)
        .field("blood_prefab", &C::blood_prefab)
        .field("blood_ins_pos", &C::blood_ins_pos)
        .field("air_strike_explosion", &C::air_strike_explosion)
        .field("arrow_ptr", &C::arrow_ptr)
        .field("health_dis_contrl", &C::health_dis_contrl)
        .field("is_paratrooper", &C::is_paratrooper)
        .field("parachute_obj", &C::parachute_obj)
        .field("gameobject_rigid", &C::gameobject_rigid)
        .op(msg::damage_is, &C::damage_is)
        .op(msg::die_with_air_strike, &C::die_with_air_strike)
        .op(msg::explode, &C::explode)
        .op(msg::start_shooting, &C::start_shooting)
        .op(msg::my_spawn_id, &C::my_spawn_id);

    // Both soldier types send change_health with their whole-number health after a hit, and that
    // number can be below zero.
    r.component<health_bar_controller>("health_bar_controller")
        .field("fg_image_bar", &health_bar_controller::fg_image_bar)
        .field("fg_object", &health_bar_controller::fg_object)
        .op(msg::change_health, &health_bar_controller::change_health);

    r.component<change_textures>("change_textures")
        .field("not_random", &change_textures::not_random)
        .field("textures", &change_textures::textures)
        .op(msg::change_tex, &change_textures::change_tex);

    // The age is bound through its getter alone, since update() is what advances it.
    r.component<body_sink>("body_sink")
        .field("stay", &body_sink::stay)
        .field("sink_time", &body_sink::sink_time)
        .field("depth", &body_sink::depth)
        .property("age", &body_sink::age);
    // Receives the uniform index that enemy_damage::die() sends to the body it has just created.
    r.component<texture_no>("texture_no")
        .field("obj", &texture_no::obj)
        .op(msg::texture_is, &texture_no::texture_is);

    r.component<enemy_properties>("enemy_properties")
        .field("my_id", &enemy_properties::my_id)
        .op(msg::my_spawn_id, &enemy_properties::my_spawn_id);
}

}  // namespace game
