// Registers the player's components with the component registry. Health and
// consumables for now; the weapons and projectiles join here as they land.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every player component type; calling it twice is harmless.
void register_player_types(engine::Registry& r);

}  // namespace game
