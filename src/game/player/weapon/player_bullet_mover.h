// The player's bullet or rocket: flies straight from the muzzle to the point
// the weapon's ray hit, then delivers the shot by the target's tag (damage to
// enemies, a blast on blockers and barrels, a barrel explosion). It lives at
// most 2 s.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class player_damage_controller;

class player_bullet_mover : public engine::Component {
public:
    /// Flight speed, units per second.
    static constexpr float kSpeed = 500.0f;

    glm::vec3 target{0.0f};              ///< point to fly to; zero means none
    engine::ObjectRef target_object;     ///< what the weapon's ray hit
    float damage_is = 0.0f;              ///< damage to deliver
    bool is_rocket = false;              ///< this template is a rocket
    engine::TemplateRef explosion;       ///< a rocket's blast effect; a bullet's puff where it strikes short of an enemy
    bool is_call = false;                ///< the blast was reported
    engine::Ref<player_damage_controller> player_damage_script;

    void start() override;
    void update() override;
    /// Removes the projectile (its scheduled end).
    void destroy_self();

private:
    void deliver();
};

}  // namespace game
