// Simple destructible target; see enemy_damage_manager.h.
#include "game/enemies/enemy_damage_manager.h"

#include "platform/core/engine.h"

namespace game {

void enemy_damage_manager::damage_is(float amount) {
    if (game_object().is_destroyed()) return;
    total_health -= amount;
    if (total_health <= 0.0f) engine().destroy(&game_object());
}

}  // namespace game
