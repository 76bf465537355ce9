// A helicopter wandering between the points under "heli_moving_container" after its
// approach, keeping its nose on the player.
#pragma once

#include "game/enemies/vehicles/point_wanderer.h"

namespace game {

class heli_moving : public point_wanderer {
  public:
    heli_moving() { speed = 8.0f; }

  protected:
    std::string_view container_tag() const override { return "heli_moving_container"; }
    const char* missing_container_line() const override { return "Heli Container Could not found"; }
};

}  // namespace game
