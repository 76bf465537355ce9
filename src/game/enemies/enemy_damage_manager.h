// A destructible target with nothing but a health count: hits lower it and the
// object removes itself at 0 or below.
#pragma once

#include "platform/core/component.h"

namespace game {

class enemy_damage_manager : public engine::Component {
  public:
    /// Remaining health points.
    float total_health = 100.0f;

    /// Lowers the health by `amount`; at 0 or less the object is destroyed at once.
    void damage_is(float amount);
};

}  // namespace game
