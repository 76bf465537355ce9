// A plain straight projectile: flies to the point it is given and, on
// arrival, hurts the object it was aimed at when that is an "enemy".
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class simple_bullet_mover : public engine::Component {
public:
    float speed_of_bullet = 1000.0f;   ///< units per second
    glm::vec3 final_target{0.0f};      ///< where it flies
    engine::ObjectRef final_gb;        ///< what it was aimed at
    float bullet_damage_value = 10.0f; ///< damage on arrival

    void update() override;
    /// Sets the point to fly to and turns to face it ("set_final_target").
    void set_final_target(glm::vec3 point);
    /// Sets the object aimed at, unless none ("set_final_gb").
    void set_final_gb(engine::GameObject* object);
};

}  // namespace game
