// Registers the weapon components; see weapon_module.h.
#include "game/player/weapon/weapon_module.h"

#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/FPSInputController.h"
#include "game/player/weapon/desktop_controls.h"
#include "game/player/weapon/gamepad_controls.h"
#include "game/player/weapon/pad_prompt.h"
#include "game/player/weapon/Gun.h"
#include "game/player/weapon/GunHanddle.h"
#include "game/player/weapon/MouseLook.h"
#include "game/player/weapon/desktop_view_settings.h"
#include "game/player/weapon/ZoomInOut.h"
#include "game/player/weapon/clip_size_manager.h"
#include "game/player/weapon/continous_clicked.h"
#include "game/player/weapon/player_button.h"
#include "game/player/weapon/player_bullet_mover.h"
#include "game/scenery/rotate.h"
#include "game/player/weapon/air_strike_movement.h"
#include "game/player/weapon/burst_on_cover.h"
#include "game/player/weapon/on_barrel_explode.h"
#include "game/player/weapon/rocket_damage_controller.h"
#include "game/player/weapon/simple_bullet_mover.h"
#include "game/player/weapon/fade_in_out.h"
#include "game/player/weapon/goBack_to_player.h"
#include "game/player/weapon/golden_bullet_setter.h"
#include "game/player/weapon/golden_bullet_sounds.h"
#include "game/player/weapon/golden_bullet_starter.h"
#include "game/player/weapon/golden_effect_controller.h"
#include "game/level/enemy_spawner.h"
#include "game/player/player_damage_controller.h"
#include "platform/anim/animation_component.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_field.h"
#include "game/player/player_messages.h"
#include "platform/core/registry.h"

namespace game {

namespace {

// In each pair the string is the name given to the registry and the member pointer is the storage
// or method behind it. Renaming the C++ member therefore leaves the registered name as it was,
// while editing the string changes the name that lookups must use. The pointers are formed outside
// the class, so a member has to be accessible from here before it can be registered.
void register_gun(engine::Registry& r) {
    // CooldownTime and cooldowntime are two separate members whose names differ only in case, so
    // the exact spelling matters. Shoot, Zoom, Reload and msg::update_rocket are also operations
    // of GunHanddle below: the same name reaches a different method depending on which component
    // receives it.
    r.component<Gun>("Gun")
        .field("crosshair", &Gun::crosshair)
        .field("small_crosshair", &Gun::small_crosshair)
        .field("is_rocket_launcher", &Gun::is_rocket_launcher)
        .field("rocket_launcher", &Gun::rocket_launcher)
        .field("MissileOuter", &Gun::MissileOuter)
        .field("player_bullet", &Gun::player_bullet)
        .field("muzzle_for_machinegun", &Gun::muzzle_for_machinegun)
        .field("out_of_rockets", &Gun::out_of_rockets)
        .field("Active", &Gun::Active)
        .field("Shell", &Gun::Shell)
        .field("ShellSpawn", &Gun::ShellSpawn)
        .field("NormalCamera", &Gun::NormalCamera)
        .field("FireRate", &Gun::FireRate)
        .field("KickPower", &Gun::KickPower)
        .field("ZoomFOVLists", &Gun::ZoomFOVLists)
        .field("CooldownTime", &Gun::CooldownTime)
        .field("BoltTime", &Gun::BoltTime)
        .field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
        .field("SoundGunFire", &Gun::SoundGunFire)
        .field("SoundBoltStart", &Gun::SoundBoltStart)
        .field("SoundBoltEnd", &Gun::SoundBoltEnd)
        .field("SoundReloadStart", &Gun::SoundReloadStart)
        .field("SoundReloadEnd", &Gun::SoundReloadEnd)
        .field("SemiAuto", &Gun::SemiAuto)
        .field("InfinityAmmo", &Gun::InfinityAmmo)
        .field("Clip", &Gun::Clip)
        .field("ClipSize", &Gun::ClipSize)
        .field("AmmoIn", &Gun::AmmoIn)
        .field("AmmoPack", &Gun::AmmoPack)
        .field("cross_hair_anim", &Gun::cross_hair_anim)
        .field("small_cross_hair_anim", &Gun::small_cross_hair_anim)
        .field("boltout", &Gun::boltout)
        .field("timefire", &Gun::timefire)
        .field("gunState", &Gun::gunState)
        .field("audiosource", &Gun::audiosource)
        .field("fovTemp", &Gun::fovTemp)
        .field("cooldowntime", &Gun::cooldowntime)
        .field("rotationTemp", &Gun::rotationTemp)
        .field("positionTemp", &Gun::positionTemp)
        .field("IdlePose", &Gun::IdlePose)
        .field("ShootPose", &Gun::ShootPose)
        .field("ReloadPose", &Gun::ReloadPose)
        .field("BoltPose", &Gun::BoltPose)
        .field("FPSmotor", &Gun::FPSmotor)
        .field("zoom_panel", &Gun::zoom_panel)
        .field("non_zoom_panel", &Gun::non_zoom_panel)
        .field("machine_zoom_panel", &Gun::machine_zoom_panel)
        .field("screen_width_mid", &Gun::screen_width_mid)
        .field("screen_height_mid", &Gun::screen_height_mid)
        .field("bullet_missed", &Gun::bullet_missed)
        .field("golden_bullet_pos", &Gun::golden_bullet_pos)
        .field("golden_bullet_obj", &Gun::golden_bullet_obj)
        .field("zoom_slider", &Gun::zoom_slider)
        .field("zoom_threshold", &Gun::zoom_threshold)
        .field("clip_size_bullets", &Gun::clip_size_bullets)
        .field("clip_size_panel", &Gun::clip_size_panel)
        .field("head_shot_obj", &Gun::head_shot_obj)
        .field("hit_marker_obj", &Gun::hit_marker_obj)
        .field("gun_model", &Gun::gun_model)
        .field("rot", &Gun::rot)
        .field("lerper", &Gun::lerper)
        .field("gun_assign_speed", &Gun::gun_assign_speed)
        .field("ingame_music", &Gun::ingame_music)
        .field("is_active_time", &Gun::is_active_time)
        .field("rocket_count", &Gun::rocket_count)
        .field("enemy_spawner_script", &Gun::enemy_spawner_script)
        .op("Shoot", &Gun::Shoot)
        .op("Zoom", &Gun::Zoom)
        .op("ZoomDelta", &Gun::ZoomDelta)
        .op("Reload", &Gun::Reload)
        .op("SetActive", &Gun::SetActive)
        .op("bullet_fired", &Gun::bullet_fired)
        .op("play_reload_sound", &Gun::play_reload_sound)
        .op(msg::update_rocket, &Gun::update_rocket);
    // IndexZoom and Zooming are static, so one value is shared by all guns and a change made
    // through one gun is seen by the others. There is no instance to reach them through, so they
    // are registered on r by address, with the component's name repeated. That string has to match
    // the one given to r.component above.
    r.static_field("Gun", "IndexZoom", &Gun::IndexZoom);
    r.static_field("Gun", "Zooming", &Gun::Zooming);
}

// Each statement describes one component type and hands nothing to the next. Operations named by a
// msg:: constant change together with every user of that constant; those named by a literal, such
// as "Shoot", have to be changed by hand wherever the name is sent.
void register_aiming(engine::Registry& r) {
    r.component<desktop_controls>("desktop_controls")
        .field("click_max_move", &desktop_controls::click_max_move)
        .field("click_max_seconds", &desktop_controls::click_max_seconds);
    r.component<gamepad_controls>("gamepad_controls").field("zoom_per_second", &gamepad_controls::zoom_per_second);
    // The member shown goes through property() while action goes through field(), so the two are
    // not interchangeable when this chain is edited.
    r.component<pad_prompt>("pad_prompt").field("action", &pad_prompt::action).property("shown", &pad_prompt::shown);

    // msg::SwitchGun is bound to switch_gun_op, so that is the method to change when the handling
    // of the message changes. HoldBreath here and Holdbreath on FPSController differ by one
    // capital and are separate names on separate components.
    r.component<GunHanddle>("GunHanddle")
        .field("FPScamera", &GunHanddle::FPScamera)
        .field("Guns", &GunHanddle::Guns)
        .field("GunIndex", &GunHanddle::GunIndex)
        .field("CurrentGun", &GunHanddle::CurrentGun)
        .field("temp", &GunHanddle::temp)
        .op(msg::SwitchGun, &GunHanddle::switch_gun_op)
        .op("Shoot", &GunHanddle::Shoot)
        .op("Zoom", &GunHanddle::Zoom)
        .op("Reload", &GunHanddle::Reload)
        .op("ZoomAdjust", &GunHanddle::ZoomAdjust)
        .op("HoldBreath", &GunHanddle::HoldBreath)
        .op(msg::hide_gun, &GunHanddle::hide_gun)
        .op(msg::update_rocket, &GunHanddle::update_rocket);

    // This component has to sit on the object tagged "Player" itself, not on a child:
    // player_button makes that object its button's target, and the console's fire command looks
    // for the component there. The console calls shoot_pressed() directly, so renaming the
    // operation would not affect it, but would affect whatever sends it by name.
    r.component<FPSInputController>("FPSInputController")
        .field("holder", &FPSInputController::holder)
        .op("shoot_pressed", &FPSInputController::shoot_pressed)
        .op(msg::zoom_pressed, &FPSInputController::zoom_pressed);

    // pointer_down and pointer_up are plain literals, so a mismatch with the sender's spelling
    // still compiles and shows only at run time.
    r.component<continous_clicked>("continous_clicked")
        .field("input_controller_script", &continous_clicked::input_controller_script)
        .field("is_held", &continous_clicked::is_held)
        .op("pointer_down", &continous_clicked::pointer_down)
        .op("pointer_up", &continous_clicked::pointer_up);

    // There is nothing to set: start() finds the Button on its own object and the player by tag.
    // The type is still registered so that its name is known.
    r.component<player_button>("player_button");

    r.component<ZoomInOut>("ZoomInOut")
        .field("guiBtn", &ZoomInOut::guiBtn)
        .field("imgActive", &ZoomInOut::imgActive)
        .field("imgSimple", &ZoomInOut::imgSimple)
        .field("btnType", &ZoomInOut::btnType);

    r.component<clip_size_manager>("clip_size_manager")
        .field("bullets", &clip_size_manager::bullets)
        .field("fired_bullet_anim", &clip_size_manager::fired_bullet_anim)
        .field("last_time_bullets", &clip_size_manager::last_time_bullets)
        .op(msg::set_bullet_active, &clip_size_manager::set_bullet_active);

    r.component<desktop_view_settings>("desktop_view_settings");
    // aim_view_at() writes these members too, so a change of meaning here must be carried over
    // there. It stores the heading in both rotationX and rotationXtemp, brought to the range up to
    // 180: a turn of 350 degrees is stored as -10. rotationY and rotationYtemp take the pitch with
    // its sign turned, so looking 5 degrees down is stored as -5. If is_flag_ignore_limit is still
    // false, it sets it and copies the four limit fields into the minimum and maximum ones.
    r.component<MouseLook>("MouseLook")
        .field("axes", &MouseLook::axes)
        .field("sensitivityX", &MouseLook::sensitivityX)
        .field("sensitivityY", &MouseLook::sensitivityY)
        .field("minimumX", &MouseLook::minimumX)
        .field("maximumX", &MouseLook::maximumX)
        .field("minimumY", &MouseLook::minimumY)
        .field("maximumY", &MouseLook::maximumY)
        .field("rotationX", &MouseLook::rotationX)
        .field("rotationY", &MouseLook::rotationY)
        .field("rotationXtemp", &MouseLook::rotationXtemp)
        .field("rotationYtemp", &MouseLook::rotationYtemp)
        .field("noiseX", &MouseLook::noiseX)
        .field("noiseY", &MouseLook::noiseY)
        .field("noisedeltaX", &MouseLook::noisedeltaX)
        .field("noisedeltaY", &MouseLook::noisedeltaY)
        .field("is_flag_ignore_limit", &MouseLook::is_flag_ignore_limit)
        .field("start_x_rot_value", &MouseLook::start_x_rot_value)
        .field("x_max_limit", &MouseLook::x_max_limit)
        .field("x_min_limit", &MouseLook::x_min_limit)
        .field("y_min_limit", &MouseLook::y_min_limit)
        .field("y_max_limit", &MouseLook::y_max_limit)
        .field("gui_script", &MouseLook::gui_script)
        .field("slider_obj", &MouseLook::slider_obj)
        .field("slider_tex", &MouseLook::slider_tex)
        .field("slider_finger_id", &MouseLook::slider_finger_id);
    // One static value for all look controls, unlike sensitivityX and sensitivityY, which each
    // instance holds for itself.
    r.static_field("MouseLook", "sensitivity", &MouseLook::sensitivity);

    // Aiming from the console zeroes stunY and resets the local rotation of FPSmain before it
    // turns the view, so values set in these fields beforehand do not survive an aim. The sway it
    // clears as well is not registered, so it is reached from C++ only.
    r.component<FPSController>("FPSController")
        .field("FPSCamera", &FPSController::FPSCamera)
        .field("FPSmain", &FPSController::FPSmain)
        .field("GunView", &FPSController::GunView)
        .field("noiseX", &FPSController::noiseX)
        .field("noiseY", &FPSController::noiseY)
        .field("Noise", &FPSController::Noise)
        .field("delayMouse", &FPSController::delayMouse)
        .field("stunY", &FPSController::stunY)
        .field("breathHolderValtarget", &FPSController::breathHolderValtarget)
        .field("breathHolderVal", &FPSController::breathHolderVal)
        .field("rotationDif", &FPSController::rotationDif)
        .field("direction", &FPSController::direction)
        .field("localCameraRotationOffset", &FPSController::localCameraRotationOffset)
        .op("HideGun", &FPSController::HideGun)
        .op("Holdbreath", &FPSController::Holdbreath)
        .op("Stun", &FPSController::Stun);
}

void register_projectiles(engine::Registry& r) {
    // Only destroy_self is offered by name. deliver() is private and cannot be registered from
    // here, so a shot's damage cannot be triggered by a message to this component.
    r.component<player_bullet_mover>("player_bullet_mover")
        .field("target", &player_bullet_mover::target)
        .field("target_object", &player_bullet_mover::target_object)
        .field("damage_is", &player_bullet_mover::damage_is)
        .field("is_rocket", &player_bullet_mover::is_rocket)
        .field("explosion", &player_bullet_mover::explosion)
        .field("is_call", &player_bullet_mover::is_call)
        .field("player_damage_script", &player_bullet_mover::player_damage_script)
        .op(msg::destroy_self, &player_bullet_mover::destroy_self);

    // Both distances are exclusive upper bounds. With 3 and 15, a soldier 2 units away takes 1500,
    // one at 10 takes 50 and one at exactly 15 takes nothing. The default minimum of 0 can never
    // be undercut, so heavy damage needs this field set. damage_is is a result, not a setting:
    // blast() overwrites it on a heavy hit and does not read it.
    r.component<rocket_damage_controller>("rocket_damage_controller")
        .field("explosion", &rocket_damage_controller::explosion)
        .field("min_explode_distance", &rocket_damage_controller::min_explode_distance)
        .field("damage_is", &rocket_damage_controller::damage_is)
        .field("max_explode_distance", &rocket_damage_controller::max_explode_distance)
        .op(msg::rocket_hit, &rocket_damage_controller::rocket_hit);

    // The two distances share their names with those of rocket_damage_controller but are this
    // component's own members; tuning one blast leaves the other as it was.
    r.component<on_barrel_explode>("on_barrel_explode")
        .field("destroy_prefab", &on_barrel_explode::destroy_prefab)
        .field("max_explode_distance", &on_barrel_explode::max_explode_distance)
        .field("min_explode_distance", &on_barrel_explode::min_explode_distance)
        .op(msg::explode_barrel, &on_barrel_explode::explode_barrel);

    r.component<air_strike_movement>("air_strike_movement")
        .field("player_trans", &air_strike_movement::player_trans)
        .field("start_pos", &air_strike_movement::start_pos)
        .field("final_pos", &air_strike_movement::final_pos)
        .field("can_move", &air_strike_movement::can_move)
        .field("call_destruction", &air_strike_movement::call_destruction)
        .op(msg::make_runable, &air_strike_movement::make_runable);

    // The registered name differs from the class name. Whatever looks the component up by name
    // needs this exact string, so it must not be changed to match the class without changing those
    // users too.
    r.component<burst_on_cover>("eexxplode").field("explosion", &burst_on_cover::explosion);

    // Fields and operations of the same name act differently. Writing final_target only moves the
    // goal, while the operation also turns the projectile to face it. The final_gb operation
    // ignores null, so an object once set can be cleared only through the field.
    // bullet_damage_value counts on arrival only when there is no bullet_manager, since the
    // manager's value replaces it.
    r.component<simple_bullet_mover>("simple_bullet_mover")
        .field("speed_of_bullet", &simple_bullet_mover::speed_of_bullet)
        .field("final_target", &simple_bullet_mover::final_target)
        .field("final_gb", &simple_bullet_mover::final_gb)
        .field("bullet_damage_value", &simple_bullet_mover::bullet_damage_value)
        .op(msg::set_final_target, &simple_bullet_mover::set_final_target)
        .op(msg::set_final_gb, &simple_bullet_mover::set_final_gb);
}

void register_golden_bullet(engine::Registry& r) {
    // It answers the same msg::set_final_target and msg::set_final_gb as simple_bullet_mover, so a
    // sender can pass the point and the object to either one without knowing which it has.
    // msg::start_moving is an operation of this component alone.
    r.component<golden_effect_controller>("golden_effect_controller")
        .field("cam_object", &golden_effect_controller::cam_object)
        .field("final_target", &golden_effect_controller::final_target)
        .field("final_gb", &golden_effect_controller::final_gb)
        .field("start_movement", &golden_effect_controller::start_movement)
        .field("zoom_panel", &golden_effect_controller::zoom_panel)
        .field("cam_anim", &golden_effect_controller::cam_anim)
        .field("speed_lerper", &golden_effect_controller::speed_lerper)
        .field("time_of_lerper", &golden_effect_controller::time_of_lerper)
        .field("start_position", &golden_effect_controller::start_position)
        .op(msg::set_final_target, &golden_effect_controller::set_final_target)
        .op(msg::set_final_gb, &golden_effect_controller::set_final_gb)
        .op(msg::start_moving, &golden_effect_controller::start_moving);
    // Being static, the flag belongs to no single controller: it keeps its value when one is
    // destroyed and a new one starts with whatever was left in it.
    r.static_field("golden_effect_controller", "is_golden_bullet", &golden_effect_controller::is_golden_bullet);

    // Fields only: no operation is registered, so this component cannot be driven by a message
    // name from here.
    r.component<golden_bullet_starter>("golden_bullet_starter")
        .field("barrel_obj", &golden_bullet_starter::barrel_obj)
        .field("muzzle", &golden_bullet_starter::muzzle)
        .field("reached", &golden_bullet_starter::reached);

    // set_repeating is the one operation here named by a literal instead of a msg:: constant, so
    // its spelling has to be kept equal to the sender's by hand.
    r.component<golden_bullet_sounds>("golden_bullet_sounds")
        .field("bullet_fire_sound", &golden_bullet_sounds::bullet_fire_sound)
        .field("bullet_moving_sound", &golden_bullet_sounds::bullet_moving_sound)
        .field("bullet_hit_sound", &golden_bullet_sounds::bullet_hit_sound)
        .field("audio_player", &golden_bullet_sounds::audio_player)
        .op(msg::play_fire_sound, &golden_bullet_sounds::play_fire_sound)
        .op(msg::play_moving_sound, &golden_bullet_sounds::play_moving_sound)
        .op(msg::play_hit_sound, &golden_bullet_sounds::play_hit_sound)
        .op("set_repeating", &golden_bullet_sounds::set_repeating);

    // start_going_back is stored data and msg::start_backing is a method call; writing the field
    // does not run start_backing().
    r.component<goBack_to_player>("goBack_to_player")
        .field("start_going_back", &goBack_to_player::start_going_back)
        .field("speed", &goBack_to_player::speed)
        .field("target_obj", &goBack_to_player::target_obj)
        .field("player_trans", &goBack_to_player::player_trans)
        .op(msg::start_backing, &goBack_to_player::start_backing);

    r.component<fade_in_out>("fade_in_out")
        .field("render_to_fade", &fade_in_out::render_to_fade)
        .field("is_fade_out", &fade_in_out::is_fade_out)
        .field("end_color", &fade_in_out::end_color)
        .op(msg::fade_out, &fade_in_out::fade_out);

    // Only the type's name is registered. A member added to the class stays out of reach by name
    // until it is chained on here.
    r.component<golden_bullet_setter>("golden_bullet_setter");
}

}  // namespace

// The helpers sit in an unnamed namespace, so this is the way in for other files. No component
// type appears in two helpers, and they share nothing but r. A new weapon component has to be
// added to one of them; including its header does not register it.
void register_weapon_types(engine::Registry& r) {
    register_gun(r);
    register_aiming(r);
    register_projectiles(r);
    register_golden_bullet(r);
}

}  // namespace game
