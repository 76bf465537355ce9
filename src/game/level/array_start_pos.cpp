// array_start_pos: puts the player on the level's start point.
#include "game/level/array_start_pos.h"

#include "platform/core/engine.h"

namespace game {

void array_start_pos::awake() {
    engine::GameObject* player = engine().find_with_tag("Player");
    engine::GameObject* start = player_start_pos.get();
    if (player && start) player->transform().set_position(start->transform().position());
}

}  // namespace game
