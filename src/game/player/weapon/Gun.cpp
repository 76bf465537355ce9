// The player's weapon; see Gun.h.
#include "game/player/weapon/Gun.h"

#include <algorithm>
#include <cmath>

#include "game/audio/audio_messages.h"
#include "game/ui/ui_messages.h"
#include "game/core/bullet_manager.h"
#include "game/core/game_data.h"
#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "game/enemies/enemy_messages.h"
#include "game/level/enemy_spawner.h"
#include "game/player/weapon/FPSController.h"
#include "game/player/weapon/centre_ray.h"
#include "game/player/weapon/fire_permit.h"
#include "game/player/weapon/player_bullet_mover.h"
#include "game/player/player_messages.h"
#include "game/player/weapon/player_input.h"
#include "game/player/weapon/view_camera.h"
#include "game/scenery/rotate.h"
#include "platform/anim/animation_component.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {

// Turns a fire request into a ray hit, a projectile and a weapon state, and moves that state on
// frame by frame. Shoot decides the outcome and leaves gunState ready, cooling down or waiting to
// reload; update then calls run_state, which waits on time or clip progress and refills AmmoIn and
// Clip. The two meet in those fields, since a shot needs kReady and AmmoIn of at least 1. The
// launcher refuses requests until start has read its rocket count. Zooming and IndexZoom live in
// play_state, so a change made by one gun is seen by the others.
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Lands exactly on the target when the rest is no longer than the step, so the value cannot
// overshoot and swing around it.
float move_towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

engine::GameObject* root_of(engine::GameObject& o) { return &o.transform().root()->game_object(); }

void send_to_tag(const char* tag, const engine::Message<>& message) {
    if (engine::GameObject* o = engine::Engine::current().find_with_tag(tag)) o->send(message);
}
template <class A>
void send_to_tag(const char* tag, const engine::Message<A>& message, const A& arg) {
    if (engine::GameObject* o = engine::Engine::current().find_with_tag(tag)) o->send(message, arg);
}

engine::store::SettingsStore* store() { return engine::Engine::current().store(); }

// The cross-hairs and the zoom slider are interface widgets the scene links in.
void set_image_colour(engine::GameObject* image, const glm::vec4& rgba) {
    if (image && !image->is_destroyed())
        if (auto* i = image->get_component<engine::ui::Image>()) i->colour = rgba;
}

engine::ui::Slider* slider_of(const engine::ObjectRef& obj) {
    engine::GameObject* o = obj.get();
    return (o && !o->is_destroyed()) ? o->get_component<engine::ui::Slider>() : nullptr;
}

}  // namespace

engine::anim::AnimationComponent* Gun::anim() const {
    return game_object().get_component<engine::anim::AnimationComponent>();
}

void Gun::show(engine::ObjectRef& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->set_active(on);
}

void Gun::awake() {
    // The resting pose must be taken before fixed_update starts to sway the model, because each
    // sway is measured from it.
    rotationTemp = transform().local_rotation();
    positionTemp = transform().local_position();
    bullet_missed = 0;
}

void Gun::start() {
    game_data* data = game_data::Instance();
    if (is_rocket_launcher) {
        if (!enemy_spawner_script) enemy_spawner_script = engine().find_object_of_type<enemy_spawner>();
        int helis = 0;
        if (enemy_spawner* sp = enemy_spawner_script.get()) {
            const int level = play_state.level_no;
            if (level >= 0 && level < int(sp->number_of_helis.size())) helis = sp->number_of_helis[size_t(level)];
        } else {
            engine::log::warning("Gun: no enemy_spawner in the scene; the launcher starts with the stock only");
        }
        // With 2 helicopters and a stock of 3 the launcher starts with 5 rockets; with 3
        // helicopters it starts with 3 and the stock is not added.
        rocket_count = helis;
        // Levels with few helicopters top the launcher up from the player's stock.
        if (rocket_count <= 2 && store()) rocket_count += store()->get_int(keys::rocket_count.name);
        // Marks the stock as already counted, so update_rocket later adds only what has changed
        // since now.
        stock_seen = store() ? store()->get_int(keys::rocket_count.name) : 0;
        rockets_loaded = true;
        send_to_tag("ingamegui", msg::update_rocket_count_left, rocket_count);
        if (rocket_count <= 0) show(rocket_launcher, false);
    } else {
        rot = engine().find_object_of_type<rotate>();
        // The full speed has to be read before the first update, which overwrites r->speed with a
        // fraction of it.
        if (rotate* r = rot.get()) gun_assign_speed = r->speed;
    }

    IndexZoom = 0;
    // run_state waits on clip progress, so the clips have to keep advancing while the model is out
    // of view.
    if (auto* a = anim()) a->set_animate_when_off_screen(true);
    FPSmotor = root_of(game_object())->get_component_in_children<FPSController>(true);
    lower_scope();

    audiosource = game_object().get_component<engine::audio::AudioSource>();
    // Whatever the camera shows now becomes the unzoomed view that update eases back to and
    // SetActive restores.
    if (NormalCamera) fovTemp = view_camera::fov(NormalCamera.get());

    // A launcher without game_data loads one rocket per cycle; the other guns load 1000, so in
    // practice they seldom run into the bolt cycle.
    clip_size_bullets = is_rocket_launcher ? (data ? data->ist_clip_size : 1) : 1000;
    AmmoIn = clip_size_bullets;

    const glm::vec2 screen = player_input::screen_size();
    screen_width_mid = float(int(screen.x) / 2);
    screen_height_mid = float(int(screen.y) / 2);
    // A zoom level of 1 gives a range of 20 and a level of 3 gives 30, which update subtracts from
    // 40 at full slider.
    zoom_threshold = float((data ? data->zoom : 1) * 5 + 15);
    // Without this the first fixed_update would measure the distance from the origin and take it
    // for running speed.
    last_root_position_ = root_of(game_object())->transform().position();
}

void Gun::update() {
    const float dt = engine().time().delta_time;

    // Cross-hairs: red over an enemy, green over anything else, unchanged over the sky.
    if (auto hit = centre_ray(500.0f, kSkippedLayer)) {
        // A soldier is recognised by the tag on its root, so a hit on a limb counts; an "Enemy"
        // has to carry the tag on the hit object itself.
        const bool enemy = root_of(*hit->object)->compare_tag("enemy_soldier") || hit->object->compare_tag("Enemy");
        const glm::vec4& tint = enemy ? kRed : kGreen;
        set_image_colour(crosshair.get(), tint);
        set_image_colour(small_crosshair.get(), tint);
    }

    if (!is_rocket_launcher) {
        // The speed follows the spin level, which falls by 1 per second, so a full spin dies away
        // in one second unless a shot raises it again.
        if (rotate* r = rot.get()) r->speed = glm::mix(0.0f, gun_assign_speed, lerper);
        // F spins the barrel up: a desktop test key.
        const auto* in = player_input::state();
        if (in && in->key_held("f"))
            lerper = move_towards(lerper, 1.0f, 50.0f * dt);
        else
            lerper = move_towards(lerper, 0.0f, 1.0f * dt);
    }

    if (HideGunWhileZooming && FPSmotor && view_camera::enabled(NormalCamera.get()))
        FPSmotor->HideGun(!Zooming);
    // The view through the scope is the lens alone: the weapon in hand would cover it.
    if (engine::GameObject* model = gun_model.get(); model && HideGunWhileZooming)
        if (model->active_self() == Zooming) model->set_active(!Zooming);

    // run_state uses the animation component without a check of its own, so this test must stay
    // ahead of it.
    if (!anim() || !Active) return;
    // The zoom slider answers only while the level is being played.
    const bool playing = weapon_may_act();
    if (auto* s = slider_of(zoom_slider)) s->interactable = playing;
    // A launcher out of rockets ends the frame here, which leaves the view angle, noise and pitch
    // as they were.
    if (run_state()) return;

    if (FPSmotor) FPSmotor->Noise = Zooming;

    if (engine::GameObject* cam = NormalCamera.get()) {
        if (!Zooming) {
            const float fov = view_camera::fov(cam);
            // Closes a tenth of the gap each frame: from 20 towards 60 the view goes to 24, then
            // 27.6.
            view_camera::set_fov(cam, fov + (fovTemp - fov) / 10.0f);
        } else if (!ZoomFOVLists.empty()) {
            // On the desktop the wheel moves the zoom slider too.
            const auto* in = player_input::state();
            if (playing && in && in->wheel_delta() != 0.0f && zoom_slider) {
                if (auto* s = slider_of(zoom_slider))
                    s->value = glm::clamp(s->value + kWheelStep * in->wheel_delta(), 0.0f, 1.0f);
            }
            const auto* s = slider_of(zoom_slider);
            // With a range of 20 a half-way slider gives 30 degrees, and a missing slider gives a
            // plain 40.
            view_camera::set_fov(cam, 40.0f - (s ? s->value : 0.0f) * zoom_threshold);
        }
    }

    // Sounds deepen in slow motion, but not below half pitch.
    if (auto* src = audiosource.get()) src->pitch = std::max(engine().time().time_scale, 0.5f);
}

// Counting a clip that is not playing as finished lets the bolt and reload states complete even if
// their clip stopped early.
float Gun::clip_progress(const std::string& name) const {
    auto* a = anim();
    if (!a || !a->is_playing(name)) return 1.0f;
    return a->normalized_time(name);
}

// A loaded gun rests in kReady. When AmmoIn runs out it goes through kBolt while Clip has charges,
// or through kStartReload and kReloading when it has none, and comes back to kReady. A cool-down
// returns there by time alone. The caller must make sure that the animation component exists.
bool Gun::run_state() {
    auto* a = anim();
    const bool empty_launcher = is_rocket_launcher && rocket_count < 1;
    const float now = float(engine().time().time);
    switch (gunState) {
    case kReady:
        if (AmmoIn >= 1) break;
        if (Clip < 1) {
            gunState = kStartReload;
            break;
        }
        if (empty_launcher) return true;
        // The flag keeps a second timer from starting while one is pending; the rocket reappears
        // after a third of the bolt clip's length.
        if (is_rocket_launcher && !is_active_time) {
            is_active_time = true;
            start_routine(make_rocket_active(a->length(BoltPose) / 3.0f));
        }
        a->cross_fade(BoltPose, 0.5f);
        gunState = kBolt;
        zoomed_kick({0.0f, 0.0f, 20.0f}, 0.2f);
        play_sound(SoundBoltStart, false);
        // Each bolt cycle costs one charge, which pays for a refill of AmmoIn to
        // clip_size_bullets.
        --Clip;
        break;
    case kCooldown:
        if (now >= cooldowntime + CooldownTime) gunState = kReady;
        break;
    case kBolt: {
        if (empty_launcher) return true;
        const float t = clip_progress(BoltPose);
        // boltout limits this to one case per cycle, since the progress stays above BoltTime for
        // many frames; Shoot clears it.
        if (t > BoltTime && Shell && ShellSpawn && !boltout) {
            eject_case(5.0f);
            boltout = true;
            zoomed_kick({0.0f, 0.0f, -5.0f}, 0.1f);
        }
        // Ends at nine tenths so that the fade to idle starts while the bolt clip still moves.
        // AmmoIn is set before bullet_fired because the display is sent its value.
        if (t > 0.9f) {
            gunState = kReady;
            AmmoIn = clip_size_bullets;
            bullet_fired();
            a->cross_fade(IdlePose, 0.5f);
            play_sound(SoundBoltEnd, true);
        }
        break;
    }
    case kStartReload:
        if (empty_launcher) return true;
        // The state stays here until a reload clip and reserve ammunition are both present.
        // AmmoPack must be above zero even with InfinityAmmo, which only spares it from being
        // drawn on.
        if (a->player().has_clip(ReloadPose) && AmmoPack > 0) {
            a->cross_fade(ReloadPose, 0.5f);
            gunState = kReloading;
            lower_scope();
            play_sound(SoundReloadStart, true);
        }
        break;
    case kReloading:
        if (empty_launcher) return true;
        if (clip_progress(ReloadPose) > 0.9f) {
            gunState = kReady;
            if (InfinityAmmo) {
                Clip = ClipSize;
            } else {
                // The minimum keeps the reserve from going negative: with 20 left and a ClipSize
                // of 30, 20 move and AmmoPack ends at 0.
                const int moved = std::min(AmmoPack, ClipSize);
                AmmoPack -= moved;
                Clip += moved;
            }
            if (Clip >= 1) {
                a->cross_fade(IdlePose, 0.5f);
                play_sound(SoundReloadEnd, false);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void Gun::play_sound(const engine::audio::ClipPtr& clip, bool respect_mute) {
    if (!clip || !audiosource) return;
    if (respect_mute && play_state.sound_mute) return;
    audiosource->play_one_shot(clip, 1.0f);
}

// The camera is jolted only through the scope; from the hip the bolt leaves the view still.
void Gun::zoomed_kick(const glm::vec3& roll, float stun) {
    if (!Zooming || !FPSmotor) return;
    FPSmotor->localCameraRotationOffset = roll;
    FPSmotor->stunY = stun;
}

void Gun::eject_case(float lifetime) {
    engine::GameObject* spawn = ShellSpawn.get();
    if (!spawn || !Shell) return;
    engine::GameObject* shell =
        engine().instantiate(Shell, spawn->transform().position(), spawn->transform().rotation());
    if (!shell) return;
    if (auto* body = shell->get_component<engine::physics::Rigidbody>()) {
        auto& rnd = engine().random();
        glm::quat q(rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f));
        // Four random parts near zero cannot be normalised without dividing by almost nothing, so
        // the identity rotation stands in.
        q = glm::length(q) > 1e-4f ? glm::normalize(q) : glm::quat(1, 0, 0, 0);
        body->add_force(2.0f * spawn->transform().right());
        body->add_torque(10.0f * engine::quat_to_euler(q));
    }
    // Cases are removed after the given seconds, with or without a body, so they do not pile up
    // during long fire.
    engine().destroy(shell, lifetime);
}

// The barrel gets the speed of the present level before the level rises, so the gain shows at the
// next update or shot.
void Gun::spin_barrel_up() {
    if (is_rocket_launcher) return;
    if (rotate* r = rot.get()) r->speed = glm::mix(0.0f, gun_assign_speed, lerper);
    lerper = move_towards(lerper, 1.0f, 50.0f * engine().time().delta_time);
}

// With fewer than five levels unlocked, or no store, a hit does 100. After that the weapon's stat
// decides: 2 or less gives 50, 3 gives 150, 4 gives 200.
float Gun::hit_damage() {
    engine::store::SettingsStore* st = store();
    if (!st || st->get_int(keys::levels_unlocked.name) < 5) return 100.0f;
    const int weapon = game_data::Instance() ? game_data::Instance()->ist_weapon_no() : 1;
    const int d = st->get_int(keys::weapon_stat(weapon, keys::stat_damage));
    return d <= 2 ? 50.0f : 50.0f * float(d);
}

void Gun::update_rocket() {
    // Before its first frame the launcher reads the whole stock itself.
    if (!is_rocket_launcher || !rockets_loaded || !store()) return;
    const int stock = store()->get_int(keys::rocket_count.name);
    // If the stock was 4 when last seen and is 6 now, two rockets are added; the level's own
    // rockets in the count are left alone.
    rocket_count += stock - stock_seen;
    stock_seen = stock;
    send_to_tag("ingamegui", msg::update_rocket_count_left, rocket_count);
    // In the other states a rocket may still be on its way through the reload cycle, so it is not
    // shown early.
    if (rocket_count > 0 && gunState == kReady) show(rocket_launcher, true);
}

// The checks run from cheap refusals to the ray, and ammunition, rockets and timers change only
// after something was hit. The damage is not applied here but travels with the projectile.
void Gun::Shoot() {
    if (!Active) return;
    engine::store::SettingsStore* st = store();
    if (is_rocket_launcher) {
        // Before its first frame the launcher has not read its count: storing it now
        // would wipe the player's rockets.
        if (!rockets_loaded) return;
        if (rocket_count < 1) {
            if (st) st->set_int(keys::rocket_count.name, 0);
            // Kept equal to the stored zero, so rockets bought from now on count in full.
            stock_seen = 0;
            show(out_of_rockets, true);
            return;
        }
    }
    const float now = float(engine().time().time);
    // With a FireRate of 0.2 a shot at 10.0 s blocks the next until after 10.2 s.
    if (!(now > timefire + FireRate) || gunState != kReady || AmmoIn < 1) return;

    // Kick and sound come before the ray, so a shot at the sky has them too although it starts no
    // cool-down.
    if (FPSmotor) FPSmotor->stunY = KickPower;
    play_sound(SoundGunFire, true);

    auto hit = centre_ray(1500.0f, kSkippedLayer);
    if (!hit) return;  // the sky: nothing is used

    engine::GameObject* target = hit->object;
    if (target->compare_tag("head")) {
        if (engine::GameObject* marker = head_shot_obj.get()) {
            marker->set_active(true);
            send_to_tag("interactive_sound", msg::play_head_shot);
        } else {
            engine::log::info("head shot blip is missing");
        }
        // The root takes the head's place so that the tag tests below, and the projectile, deal
        // with the whole enemy.
        target = root_of(*target);
    }

    float damage = 0.0f;
    bool golden = false;
    engine::GameObject* voice = engine().find_with_tag("interactive_sound");
    if (target->compare_tag("blocker")) {
        ++bullet_missed;
        // Hitting a blocker is a miss with damage left at 0, and the voice speaks every time.
        if (voice) voice->send(msg::play_dont_waste_bulet);
    } else if (target->compare_tag("enemy_soldier") && !is_rocket_launcher && bullet_manager::Instance() &&
               bullet_manager::Instance()->should_golden_bullet()) {
        // Tested ahead of the ordinary hit, which the same soldier would also match; this way no
        // marker is shown and no damage is set.
        golden = true;
    } else if (target->compare_tag("Enemy") || target->compare_tag("enemy_soldier")) {
        damage = hit_damage();
        if (engine::GameObject* marker = hit_marker_obj.get()) {
            marker->set_active(false);  // shown afresh, so its hide timer starts over
            marker->set_active(true);
        }
        if (engine::GameObject* music = ingame_music.get()) music->send(msg::change_music, 2);
    } else {
        ++bullet_missed;
        // The first miss is sure to be remarked on; later ones depend on the draw. Blocker hits
        // raise the same counter.
        if (voice && (bullet_missed == 1 || engine().random().range(0, 2) == 0))
            voice->send(msg::play_dont_waste_bulet);
    }

    if (golden) {
        // Every soldier is told to stop before the golden bullet is created and sent towards the
        // hit point.
        for (engine::GameObject* s : engine().find_all_with_tag("enemy_soldier"))
            s->send(msg::golden_shot_stop_navmesh_agent, engine::SendOptions::DontRequireReceiver);
        const glm::vec3 from = golden_bullet_pos ? golden_bullet_pos->transform().position() : transform().position();
        if (engine::GameObject* gb = engine().instantiate(golden_bullet_obj, from, glm::quat(1, 0, 0, 0))) {
            gb->send(msg::set_final_target, hit->point);
            gb->send(msg::set_final_gb, target);
        }
    } else {
        if (is_rocket_launcher) {
            show(rocket_launcher, false);
            // The count is at least 1 here because an empty launcher has already returned, so it
            // cannot go below zero.
            --rocket_count;
            // The count that remains after the shot, so the last rocket is not kept for free.
            if (engine::store::SettingsStore* st = store()) st->set_int(keys::rocket_count.name, rocket_count);
            stock_seen = rocket_count;
            send_to_tag("ingamegui", msg::update_rocket_count_left, rocket_count);
        }
        const glm::vec3 muzzle = MissileOuter ? MissileOuter->transform().position() : transform().position();
        if (engine::GameObject* b = engine().instantiate(player_bullet, muzzle, glm::quat(1, 0, 0, 0))) {
            if (auto* mover = b->get_component<player_bullet_mover>()) {
                mover->target_object = target;
                mover->damage_is = damage;
                // A hit point of exactly zero is treated as no point at all, and the projectile
                // aims 150 units ahead of the camera instead.
                if (hit->point == glm::vec3(0.0f)) {
                    engine::GameObject* cam = engine().main_camera();
                    const glm::vec3 origin = cam ? cam->transform().position() : glm::vec3(0.0f);
                    mover->target = origin + 150.0f * transform().forward();
                } else {
                    auto& rnd = engine().random();
                    // The scatter of up to 0.35 on each axis moves only the flight path;
                    // target_object and the damage stay as decided.
                    mover->target = hit->point + glm::vec3(rnd.range(-0.35f, 0.35f), rnd.range(-0.35f, 0.35f),
                                                           rnd.range(-0.35f, 0.35f));
                }
            }
        }
    }

    boltout = false;
    if (auto* a = anim()) {
        a->stop();
        a->play(ShootPose);
    }
    timefire = now;
    cooldowntime = now;

    if (SemiAuto) {
        if (Shell && ShellSpawn) {
            const glm::vec3 muzzle = MissileOuter ? MissileOuter->transform().position() : transform().position();
            if (muzzle_for_machinegun) engine().instantiate(muzzle_for_machinegun, muzzle, transform().rotation());
            eject_case(3.0f);
        }
        // An automatic gun stays in kReady, refills AmmoIn and pays from Clip, so FireRate alone
        // paces it. A shot that finds Clip at 0 still goes off and then asks for a reload.
        if (Clip >= 1) {
            AmmoIn = clip_size_bullets;
            bullet_fired();
            --Clip;
        } else {
            gunState = kStartReload;
        }
    } else {
        gunState = kCooldown;
        // A launcher loaded with one drops to 0, which sends run_state into the bolt cycle once
        // the cool-down ends.
        --AmmoIn;
    }

    spin_barrel_up();
    for (engine::ObjectRef* o : {&cross_hair_anim, &small_cross_hair_anim})
        if (engine::GameObject* obj = o->get())
            if (auto* a = obj->get_component<engine::anim::AnimationComponent>())
                a->cross_fade("cross_hair_anim_popup", 0.01f);
    bullet_fired();
}

void Gun::Zoom() {
    Zooming = !Zooming;
    show_scope_overlays();
}

void Gun::show_scope_overlays() {
    // zoom_panel stays hidden in both cases; machine_zoom_panel is the overlay for whichever gun
    // is zoomed.
    show(zoom_panel, false);
    show(machine_zoom_panel, Zooming);
    show(non_zoom_panel, !Zooming);
}

void Gun::lower_scope() {
    Zooming = false;
    // The overlays follow, or the scope picture would stay over an unzoomed view.
    show_scope_overlays();
}

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    if (plus >= 1) {
        // The cast to int matters for an empty list: the limit becomes -1 and the index stays put,
        // where an unsigned size would wrap to a huge number.
        if (IndexZoom < int(ZoomFOVLists.size()) - 1) ++IndexZoom;
    } else if (IndexZoom > 0) {
        --IndexZoom;
    }
}

void Gun::Reload() {
    // Only requests the reload; run_state begins it at a later update, and a request in another
    // state is dropped.
    if (gunState == kReady) gunState = kStartReload;
}

void Gun::SetActive(bool active) {
    Active = active;
    game_object().set_active(active);
    lower_scope();
    IndexZoom = 0;
    // Puts the view back at once, as an inactive gun no longer eases it; fovTemp must therefore be
    // set before the first call.
    if (engine::GameObject* cam = NormalCamera.get()) view_camera::set_fov(cam, fovTemp);
}

void Gun::bullet_fired() {
    if (engine::GameObject* panel = clip_size_panel.get())
        panel->send(msg::set_bullet_active, AmmoIn, engine::SendOptions::DontRequireReceiver);
}

engine::Routine Gun::make_rocket_active(float seconds) {
    co_await engine::wait_seconds(seconds);
    show(rocket_launcher, true);
    // Cleared only after the rocket is shown, which lets the next bolt cycle start its own timer.
    is_active_time = false;
}

void Gun::play_reload_sound() { play_sound(SoundReloadStart, true); }

void Gun::fixed_update() {
    if (!FPSmotor || !Active) return;
    const float dt = engine().time().delta_time;
    const float t = float(engine().time().time);
    engine::GameObject* root = root_of(game_object());
    const glm::vec3 pos = root->transform().position();
    // A zero time step, as in a pause, counts as standing still and avoids a division by zero.
    const float speed = dt > 0.0f ? glm::length(pos - last_root_position_) / dt : 0.0f;
    last_root_position_ = pos;

    const float s = glm::clamp(0.5f * speed, 0.0f, 10.0f);
    float frequency = 1.0f, amplitude = 0.1f;
    // s is half the speed, so the fast bob starts above 4 units per second and the bob stops below
    // 2. At rest the cosine stays 1 and holds the model 0.015 above its resting height.
    if (s > 2.0f) {
        frequency = 1.4f;
        amplitude = 0.2f;
    } else if (s < 1.0f) {
        frequency = 0.0f;
        amplitude = 0.05f;
    }
    const glm::vec3 bob(amplitude * 0.2f * std::sin(frequency * 5.0f * t), amplitude * 0.3f * std::cos(frequency * 10.0f * t),
                        0.0f);
    // Blending towards an offset from the resting position keeps the sway from adding up, and the
    // clamp stops a long step from overshooting. A step of 0.02 s covers 8% of the way.
    transform().set_local_position(
        glm::mix(transform().local_position(), positionTemp + bob, glm::clamp(4.0f * dt, 0.0f, 1.0f)));
    const glm::vec3 rest = engine::quat_to_euler(rotationTemp);
    const glm::vec3 lag(FPSmotor->rotationDif.x, FPSmotor->rotationDif.y, 7.0f * FPSmotor->direction.x);
    transform().set_local_rotation(glm::slerp(transform().local_rotation(), engine::euler_to_quat(rest + lag),
                                              glm::clamp(3.0f * dt, 0.0f, 1.0f)));
}

}  // namespace game
