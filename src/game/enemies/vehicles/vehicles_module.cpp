// Registration of enemy fire, vehicles and birds; see vehicles_module.h.
#include "game/enemies/vehicles/vehicles_module.h"

#include "game/enemies/enemy_messages.h"
#include "game/enemies/vehicles/bird_movement_1.h"
#include "game/enemies/vehicles/camera_shake.h"
#include "game/enemies/vehicles/curve_fadeout_image.h"
#include "game/enemies/vehicles/destructible.h"
#include "game/enemies/vehicles/drone_controller.h"
#include "game/enemies/vehicles/drone_moving.h"
#include "game/enemies/vehicles/enemy_bullet_mover.h"
#include "game/enemies/vehicles/enemy_effect_controller.h"
#include "game/enemies/vehicles/enemy_weapon_controller.h"
#include "game/enemies/vehicles/heli_controller.h"
#include "game/enemies/vehicles/heli_moving.h"
#include "game/enemies/vehicles/humvee_controller.h"
#include "game/enemies/vehicles/projectile_impact.h"
#include "platform/audio/clip_field.h"
#include "platform/core/registry.h"

namespace game {

namespace {

// The drone and the helicopter share the approach's fields and messages.
template <class V>
engine::TypeBuilder<V> register_approach(engine::Registry& r, const char* name) {
    using A = approach_flight;
    using engine::ObjectRef;
    using engine::TemplateRef;
    auto b = r.component<V>(name);
    b.template field<ObjectRef>("player", &A::player)
        .template field<bool>("flying", &A::flying)
        .template field<int>("counter", &A::counter)
        .template field<bool>("need_rotation", &A::need_rotation)
        .template field<bool>("is_destroyed", &A::is_destroyed)
        .template field<int>("speed", &A::speed)
        .template field<int>("total_health", &A::total_health)
        .template field<int>("my_pos_id", &A::my_pos_id)
        .template field<ObjectRef>("temp_target", &A::temp_target)
        .template field<ObjectRef>("weapon", &A::weapon)
        .template field<TemplateRef>("air_strike_explosion", &A::air_strike_explosion)
        .op(msg::my_spawn_id, static_cast<void (V::*)(int)>(&A::my_spawn_id))
        .op(msg::damage_is, static_cast<void (V::*)(int)>(&A::damage_is))
        .op(msg::explode, static_cast<void (V::*)()>(&A::explode));
    return b;
}

// Works like register_approach, with the members coming from point_wanderer. It returns nothing
// because neither of its two users adds fields of its own.
template <class W>
void register_wanderer(engine::Registry& r, const char* name) {
    using P = point_wanderer;
    // current_pt, current_target and frame_counter are running state, registered beside settings
    // such as speed and damping, so a scene can set either kind.
    r.component<W>(name)
        .template field<std::vector<engine::ObjectRef>>("way_points", &P::way_points)
        .template field<engine::ObjectRef>("player", &P::player)
        .template field<int>("current_pt", &P::current_pt)
        .template field<glm::vec3>("current_target", &P::current_target)
        .template field<bool>("is_moving", &P::is_moving)
        .template field<float>("speed", &P::speed)
        .template field<int>("frame_counter", &P::frame_counter)
        .template field<float>("damping", &P::damping);
}

}  // namespace

void register_enemies_vehicles_types(engine::Registry& r) {
    using M = enemy_bullet_mover;
    r.component<M>("enemy_bullet_mover")
        .field<glm::vec3>("target", &M::target)
        .field("damage", &M::damage)
        .field("is_rocket", &M::is_rocket);

    using W = enemy_weapon_controller;
    r.component<W>("enemy_weapon_controller")
        .field("player", &W::player)
        .field("player_pos", &W::player_pos)
        .field("counter", &W::counter)
        .field("can_fire", &W::can_fire)
        .field("next_fire_time", &W::next_fire_time)
        .field("simple_fire_rate", &W::simple_fire_rate)
        .field("rocket_fire_rate", &W::rocket_fire_rate)
        .field("fire_rocket_on", &W::fire_rocket_on)
        .field("number_of_fire", &W::number_of_fire)
        .field("gui_script", &W::gui_script)
        .field("bullet_counter", &W::bullet_counter)
        .field("fire_rate", &W::fire_rate)
        .field("min_distance", &W::min_distance)
        .field("bullet_prefab", &W::bullet_prefab)
        .field("bullet_pos", &W::bullet_pos)
        .field("has_rocket", &W::has_rocket)
        .field("rocket_prefab", &W::rocket_prefab)
        .op(msg::start_firing, &W::start_firing);

    using D = projectile_impact;
    r.component<D>("Damage")
        .field<engine::TemplateRef>("Effect", &impact_base::Effect)
        .field<engine::ObjectRef>("Owner", &impact_base::Owner)
        .field<int>("Damage", &impact_base::Damage)
        .field("Explosive", &D::Explosive)
        .field("ExplosionRadius", &D::ExplosionRadius)
        .field("ExplosionForce", &D::ExplosionForce)
        .field("HitedActive", &D::HitedActive)
        .field("TimeActive", &D::TimeActive)
        .field("timetemp", &D::timetemp)
        .op(msg::show_explosion, &D::show_explosion)
        .op(msg::Active, &D::Active);

    using DM = destructible;
    r.component<DM>("DamageManager")
        .field("parent", &DM::parent)
        .field("HitSound", &DM::HitSound)
        .field("Effect", &DM::Effect)
        .field("HP", &DM::HP)
        .op("ApplyDamage", &DM::ApplyDamage);

    register_approach<drone_controller>(r, "drone_controller");
    using H = heli_controller;
    register_approach<H>(r, "heli_controller")
        .field("Destroyed_Heli_Prefab", &H::Destroyed_Heli_Prefab)
        .field("start_moving", &H::start_moving)
        .field("heli_moving_anim", &H::heli_moving_anim);
    register_wanderer<drone_moving>(r, "drone_moving");
    register_wanderer<heli_moving>(r, "heli_moving");

    using C = humvee_controller;
    r.component<C>("humvee_controller")
        .field("start_pos_script", &C::start_pos_script)
        .field("end_pos_script", &C::end_pos_script)
        .field("agent", &C::agent)
        .field("max_start_pos", &C::max_start_pos)
        .field("max_end_pos", &C::max_end_pos)
        .field("is_moving", &C::is_moving)
        .field("target_point", &C::target_point)
        .field("counter", &C::counter)
        .field("stopping_distance", &C::stopping_distance)
        .field("is_destroyed", &C::is_destroyed)
        .field("total_health", &C::total_health)
        .field("my_pos_id", &C::my_pos_id)
        .field("weapon", &C::weapon)
        .field("destroyed_car", &C::destroyed_car)
        .field("air_strike_explosion", &C::air_strike_explosion)
        .op(msg::set_spawn_id, &C::set_spawn_id)
        .op(msg::damage_is, &C::damage_is)
        .op(msg::explode, &C::explode);

    using B = bird_movement_1;
    r.component<B>("bird_movement_1")
        .field("way_points", &B::way_points)
        .field("speed", &B::speed)
        .field("chasing_speed", &B::chasing_speed)
        .field("animations", &B::animations)
        .field("animation_number", &B::animation_number)
        .field("anim", &B::anim)
        .field("player", &B::player)
        .field("current_pt", &B::current_pt)
        .field("current_target", &B::current_target)
        .field("is_moving", &B::is_moving)
        .field("attack_mode", &B::attack_mode)
        .field("is_effect_called", &B::is_effect_called)
        .field("frame_counter", &B::frame_counter)
        .field("damping", &B::damping)
        .field("final_target", &B::final_target)
        .field("kill_the_player", &B::kill_the_player)
        .field("killing_progress", &B::killing_progress)
        .field("player_killed", &B::player_killed)
        .field("kill_duration", &B::kill_duration)
        .field("start_killing_pos", &B::start_killing_pos)
        .op(msg::start_shooting, &B::start_shooting)
        .op(msg::start_killing_player, &B::start_killing_player);

    using E = enemy_effect_controller;
    r.component<E>("enemy_effect_controller")
        .field("fade_in_object", &E::fade_in_object)
        .field("player_obj", &E::player_obj)
        .field("touch_script", &E::touch_script)
        .field("fade_inout_script", &E::fade_inout_script)
        .field("enemy_anim", &E::enemy_anim)
        .op(msg::start_the_effect, &E::start_the_effect);

    using F = curve_fadeout_image;
    r.component<F>("curve_fadeout_image")
        .field("incrementStep", &F::incrementStep)
        .field("fade_duration", &F::fade_duration)
        .field("start_alpha", &F::start_alpha)
        .field("end_alpha", &F::end_alpha);

    using S = camera_shake;
    r.component<S>("camera_shake")
        .field("duration", &S::duration)
        .field("magnitude", &S::magnitude)
        .field("remaining", &S::remaining);
}

}  // namespace game
