// Drone approach; see drone_controller.h.
#include "game/enemies/vehicles/drone_controller.h"

#include "game/enemies/vehicles/drone_moving.h"
#include "game/level/GameManager.h"
#include "platform/core/game_object.h"

namespace game {

// Switches drone_moving off from the outset, so it cannot steer the drone during the approach; a
// template without one is fine.
void drone_controller::awake() {
    if (auto* wander = game_object().get_component<drone_moving>()) wander->set_enabled(false);
}

// Enables drone_moving and then disables this component, leaving the wandering in charge.
void drone_controller::on_weapon_started() {
    if (auto* wander = game_object().get_component<drone_moving>()) wander->set_enabled(true);
    set_enabled(false);
}

void drone_controller::count_destroyed() {
    ++GameManager::drone_destroyed;
}

}  // namespace game
