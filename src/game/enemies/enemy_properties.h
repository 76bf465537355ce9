// Optional record on a soldier of the spawn position it was created at.
#pragma once

#include "platform/core/component.h"

namespace game {

class enemy_properties : public engine::Component {
  public:
    /// Spawn position number.
    int my_id = 0;

    /// Stores the spawn position number.
    void my_spawn_id(int id) { my_id = id; }
};

}  // namespace game
