// An enemy bullet or rocket in flight. The shooter creates it and sets its
// target; it then flies there in a straight line at 150 units a second and is
// gone on arrival. It wounds the player only by touching the player's collider
// on the way. A rocket explodes on that contact; one that misses explodes at its
// target and may still hurt the player with its blast.
//
// Each frame the projectile sweeps its own sphere along the stretch it flies,
// so what it touches does not depend on the frame rate (at 150 units a second
// it would jump clean over the player between two frames). Solid level
// geometry on the way (buildings, cover, the ground) stops it there; enemies
// (soldiers, vehicles, birds) are not hit by their own side's fire.
#pragma once

#include <glm/glm.hpp>

#include "game/enemies/aimed_shot.h"

namespace game {

class enemy_bullet_mover : public aimed_shot {
  public:
    /// Flying speed, units per second.
    static constexpr float kSpeed = 150.0f;
    /// Damage of a rocket's blast that lands next to the player.
    static constexpr float kNearMissDamage = 7.0f;

    // `target` (aimed_shot): where the projectile flies; unset, it stays put.
    /// Damage dealt on touching the player; recomputed for bullets when they start.
    float damage = 2.0f;
    /// Set on rocket templates.
    bool is_rocket = false;

    void awake() override;
    void start() override;
    void update() override;

    /// A bullet's damage on a level: level / 2 in whole numbers, clamped to [2, 5].
    static float bullet_damage(int level_no);

  private:
    /// Sweeps from `from` to `to`; true when something there ended the flight.
    bool sweep(const glm::vec3& from, const glm::vec3& to);
    /// Touching the player; true when the projectile ends there (a rocket).
    bool touch_player(engine::GameObject& player);
    /// Stopped by level geometry with its centre at `at`.
    void stop_at(const glm::vec3& at);
    float radius() const;
    void arrive();

    bool player_touched_ = false;  // one wound per projectile
    glm::vec3 fired_from_{0.0f};   // where it was fired: the HUD points the player there
};

}  // namespace game
