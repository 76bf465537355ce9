// The player's character controller. The player stands at a fixed post, so the
// controller only records the velocity it was last given (the weapon sway reads
// it); it never moves anything through the world.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"  // component.h needs GameObject complete

namespace engine::physics {

class CharacterController : public Component {
public:
    /// The velocity last recorded, m/s.
    glm::vec3 velocity() const { return velocity_; }
    /// Records a velocity, m/s.
    void set_velocity(glm::vec3 velocity) { velocity_ = velocity; }
    /// Records a move of `motion` units over `dt` seconds (velocity = motion / dt;
    /// dt <= 0 records zero) and returns the motion to apply.
    glm::vec3 move(glm::vec3 motion, float dt) {
        velocity_ = dt > 0.0f ? motion / dt : glm::vec3(0.0f);
        return motion;
    }
    /// Standing at a post is always standing on the ground.
    bool is_grounded() const { return true; }

private:
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine::physics
