// A shot that flies to the point its shooter gives it. Soldiers set `target`
// on the bullet they have just created through this base, so they need not
// know how the bullet flies (the enemy bullet, vehicles/enemy_bullet_mover.h,
// is one).
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace game {

class aimed_shot : public engine::Component {
  public:
    /// Where the shot flies (world units); (0, 0, 0) means "not set yet".
    glm::vec3 target{0.0f};
};

}  // namespace game
