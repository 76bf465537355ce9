// Registers the game-state components (game_data, bullet_manager) so that
// scenes and the console can name them.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every component of the game-state subsystem; harmless to call twice.
void register_core_types(engine::Registry& r);

}  // namespace game
