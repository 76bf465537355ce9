// One of the player's weapons: a scoped rifle that fires one shot and cools
// down, an automatic gun that fires from its clip while the button is held, or
// the rocket launcher whose rockets come from the level and the player's stock.
// A fire request casts a ray through the middle of the view; the object hit
// decides the outcome (damage, head shot, miss, or the golden bullet on the
// last soldier), and a projectile flies from the muzzle to deliver it. The
// weapon also tints the cross-hairs, drives the scope's field of view, the
// barrel spin and the weapon model's sway.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace engine::anim {
class AnimationComponent;
}
namespace engine::audio {
class AudioSource;
}

namespace game {

class FPSController;
class rotate;
class enemy_spawner;

class Gun : public engine::Component {
public:
    /// States of gunState.
    static constexpr int kReady = 0, kCooldown = 1, kBolt = 2, kStartReload = 3, kReloading = 4;
    /// Layer the aim rays skip (the player's own parts).
    static constexpr int kSkippedLayer = 8;
    /// Zoom slider change per wheel step while the scope is up.
    static constexpr float kWheelStep = 0.1f;

    engine::ObjectRef crosshair, small_crosshair;  ///< cross-hair images, tinted each frame
    bool is_rocket_launcher = false;
    engine::ObjectRef rocket_launcher;             ///< the visible rocket on the launcher
    engine::ObjectRef MissileOuter;                ///< muzzle point
    engine::TemplateRef player_bullet;             ///< the projectile
    engine::TemplateRef muzzle_for_machinegun;     ///< muzzle flash of automatic guns
    engine::ObjectRef out_of_rockets;              ///< shown when the launcher is empty
    bool Active = true;                            ///< accepts fire requests
    engine::TemplateRef Shell;                     ///< ejected case
    engine::ObjectRef ShellSpawn;                  ///< where cases appear
    engine::ObjectRef NormalCamera;                ///< the player's view camera
    float FireRate = 0.2f;                         ///< seconds between shots, at least
    float KickPower = 10.0f;                       ///< view kick per shot, degrees
    std::vector<float> ZoomFOVLists;               ///< zoom levels; only the count matters
    static inline int& IndexZoom = play_state.zoom_index;             ///< zoom step index (zoom-step buttons)
    float CooldownTime = 0.8f;                     ///< pause after a single shot, seconds
    float BoltTime = 0.35f;                        ///< bolt clip point of the case ejection, 0..1
    bool HideGunWhileZooming = true;
    engine::audio::ClipPtr SoundGunFire, SoundBoltStart, SoundBoltEnd, SoundReloadStart, SoundReloadEnd;
    static inline bool& Zooming = play_state.zooming;          ///< the scope is up (all weapons)
    bool SemiAuto = false;                         ///< automatic gun
    bool InfinityAmmo = true;                      ///< reloads do not draw on AmmoPack
    int Clip = 30;                                 ///< cartridges in the clip / reload charges
    int ClipSize = 30;
    int AmmoIn = 1;                                ///< chambered cartridges
    int AmmoPack = 90;                             ///< reserve ammunition
    engine::ObjectRef cross_hair_anim, small_cross_hair_anim;  ///< objects with "Animation"
    bool boltout = false;                          ///< this bolt cycle's case is out
    float timefire = 0.0f;                         ///< time of the last shot, s
    int gunState = kReady;
    engine::Ref<engine::audio::AudioSource> audiosource;
    float fovTemp = 60.0f;                         ///< unzoomed field of view, degrees
    float cooldowntime = 0.0f;                     ///< start of the current cool-down, s
    glm::quat rotationTemp{1, 0, 0, 0};            ///< resting local rotation of the model
    glm::vec3 positionTemp{0.0f};                  ///< resting local position of the model
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    engine::Ref<FPSController> FPSmotor;
    engine::ObjectRef zoom_panel, non_zoom_panel, machine_zoom_panel;
    float screen_width_mid = 0.0f, screen_height_mid = 0.0f;  ///< pixels
    int bullet_missed = 0;
    engine::ObjectRef golden_bullet_pos;
    engine::TemplateRef golden_bullet_obj;
    engine::ObjectRef zoom_slider;
    float zoom_threshold = 0.0f;                   ///< field-of-view range of the slider, degrees
    int clip_size_bullets = 0;                     ///< cartridges loaded per cycle
    engine::ObjectRef clip_size_panel;
    engine::ObjectRef head_shot_obj;
    engine::ObjectRef hit_marker_obj;              ///< shown briefly on every hit on an enemy
    engine::ObjectRef gun_model;                   ///< the weapon's model, hidden under the scope
    engine::Ref<rotate> rot;                       ///< the spinning barrel
    float lerper = 0.0f;                           ///< barrel spin level 0..1
    float gun_assign_speed = 0.0f;                 ///< the barrel's full speed
    engine::ObjectRef ingame_music;
    bool is_active_time = false;                   ///< a rocket reload timer runs
    int rocket_count = 0;                          ///< rockets left (launcher)
    bool rockets_loaded = false;                   ///< the launcher has read its count (start)
    int stock_seen = 0;                            ///< "rocket_count" as the launcher last read or wrote it
    engine::Ref<enemy_spawner> enemy_spawner_script;

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;

    /// A fire request.
    void Shoot();
    /// Rockets bought during the level ("update_rocket"): the launcher adds what the
    /// stock gained since it last read or wrote it, and shows the count.
    void update_rocket();
    /// Toggles the scope.
    void Zoom();
    /// Moves IndexZoom one step up (plus >= 1) or down (plus <= 0) within ZoomFOVLists.
    void ZoomDelta(int plus);
    /// Starts a reload when ready.
    void Reload();
    /// Activates or deactivates the weapon (shows or hides it, lowers the scope).
    void SetActive(bool active);
    /// Lowers the scope: Zooming off, the scope overlay hidden, the plain cross-hair shown.
    void lower_scope();
    /// Tells the clip display how many cartridges are chambered.
    void bullet_fired();
    /// Shows the launcher's rocket again after `seconds`.
    engine::Routine make_rocket_active(float seconds);
    /// Plays the reload start sound (for animation events).
    void play_reload_sound();

    /// The damage of a hit on a soldier or "Enemy" object.
    static float hit_damage();
    /// Clears the shared scope state.

private:
    engine::anim::AnimationComponent* anim() const;
    /// Runs gunState; true when the launcher's empty state ends the frame.
    bool run_state();
    /// Progress 0..1 of a clip; 1 when it is not playing (finished or missing).
    float clip_progress(const std::string& name) const;
    void play_sound(const engine::audio::ClipPtr& clip, bool respect_mute);
    void eject_case(float lifetime);
    void zoomed_kick(const glm::vec3& roll, float stun);
    void spin_barrel_up();
    void show(engine::ObjectRef& obj, bool on);
    /// Shows the scope overlay or the plain cross-hair panel as Zooming says.
    void show_scope_overlays();

    glm::vec3 last_root_position_{0.0f};
};

}  // namespace game
