// The weapon mounted on a vehicle. It turns toward where the player stood when
// it started and, once told to start firing (or once the player comes close),
// fires for as long as it exists: a weapon without rockets sends a bullet at
// the player every `fire_rate` seconds; a rocket-capable one alternates between
// bursts of bullets (at least 50) and single rockets, drawing the next mode at
// random. It is silent whenever the level is not being played.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class enemy_weapon_controller : public engine::Component {
  public:
    /// Interval between rockets, seconds.
    static constexpr float kRocketFireRate = 3.0f;
    /// Shots of one mode before the next mode is drawn.
    static constexpr int kRocketsPerDraw = 1;
    static constexpr int kBulletsPerDraw = 50;

    /// The object tagged "Player".
    engine::ObjectRef player;
    /// The player's position when the weapon started; rockets and bursts aim near it.
    glm::vec3 player_pos{0.0f};
    /// Frame counter of the range check (every fifth frame).
    int counter = 0;
    /// The weapon fires every frame it may.
    bool can_fire = false;
    /// Game-clock time of the last shot, seconds.
    float next_fire_time = 0.0f;
    /// Interval between bullets, seconds (copied from fire_rate at start).
    float simple_fire_rate = 0.04f;
    /// Interval between rockets, seconds.
    float rocket_fire_rate = kRocketFireRate;
    /// The weapon is in rocket mode.
    bool fire_rocket_on = false;
    /// Shots fired in the current mode.
    int number_of_fire = 0;
    /// The display, when a scene names it; the weapon itself acts only while the
    /// level is played (play state's mode), display or not.
    engine::Ref<engine::Component> gui_script;
    /// Bullets fired in bullet mode over the weapon's life.
    int bullet_counter = 0;
    /// Current interval between shots, seconds.
    float fire_rate = 0.04f;
    /// The weapon opens fire by itself when the player is closer than this to its root object,
    /// units.
    float min_distance = 0.0f;
    engine::TemplateRef bullet_prefab;
    /// Muzzle points; each shot uses one at random (the weapon itself when empty).
    std::vector<engine::ObjectRef> bullet_pos;
    /// The weapon alternates between bullets and rockets.
    bool has_rocket = false;
    engine::TemplateRef rocket_prefab;

    void start() override;
    void update() override;

    /// Opens fire from now on.
    void start_firing();

  private:
    void shoot();
    /// Creates a projectile at a random muzzle, flying to `target`; `rotated`: with the muzzle's
    /// rotation.
    void release(const engine::TemplateRef& prefab, const glm::vec3& target, bool rotated);
    glm::vec3 near_player();
    void change_mode(int limit);
    void set_mode(bool rockets);
};

}  // namespace game
