// A drone's approach: it flies in at 8 units a second to its first hover point
// ("drone_dest_first_pos"), turns to the player, starts its weapon and hands
// over to its wandering (drone_moving), which waits switched off until then.
// 700 points of health; each destruction raises GameManager.drone_destroyed.
#pragma once

#include "game/enemies/vehicles/approach_flight.h"

namespace game {

class drone_controller : public approach_flight {
  public:
    drone_controller() {
        speed = 8;
        total_health = 700;
    }

    /// Keeps the drone's wandering off until the approach is over.
    void awake() override;

  protected:
    std::string_view points_tag() const override { return "drone_dest_first_pos"; }
    int full_health() const override { return 700; }
    float facing_threshold() const override { return 0.1f; }
    void on_weapon_started() override;
    void count_destroyed() override;
};

}  // namespace game
