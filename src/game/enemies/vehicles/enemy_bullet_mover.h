// An enemy bullet or rocket in flight. The shooter creates it and sets its
// target; it then flies there in a straight line at 150 units a second and is
// gone on arrival. It wounds the player only by touching the player's collider
// on the way. A rocket explodes on that contact; one that misses explodes at its
// target and may still hurt the player with its blast.
#pragma once

#include <glm/glm.hpp>

#include "platform/object/component.h"

namespace game {

class enemy_bullet_mover : public engine::Component {
  public:
    /// Flying speed, units per second.
    static constexpr float kSpeed = 150.0f;
    /// Damage of a rocket's blast that lands next to the player.
    static constexpr float kNearMissDamage = 7.0f;

    /// Where the projectile flies; (0, 0, 0) means "not set yet" and it stays put.
    glm::vec3 target{0.0f};
    /// Damage dealt on touching the player; recomputed for bullets when they start.
    float damage = 2.0f;
    /// Set on rocket templates.
    bool is_rocket = false;

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(engine::GameObject& other) override;

    /// A bullet's damage on a level: level / 2 in whole numbers, clamped to [2, 5].
    static float bullet_damage(int level_no);

  private:
    void arrive();
};

}  // namespace game
