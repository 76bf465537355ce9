// A drone wandering between the points under "drone_moving_container" after its
// approach, keeping its nose on the player.
#pragma once

#include "game/enemies/vehicles/point_wanderer.h"

namespace game {

class drone_moving : public point_wanderer {
  public:
    drone_moving() { speed = 5.0f; }

  protected:
    std::string_view container_tag() const override { return "drone_moving_container"; }
    const char* missing_container_line() const override {
        return "Drone Container Could not found";
    }
};

}  // namespace game
