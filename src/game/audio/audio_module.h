// Registers the game's sound components (announcer, effects, music, mute
// switches) and the mute flags so that scenes and the console can name them.
#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every component of the game's sound (and the engine's AudioSource,
/// which they play through); harmless to call twice.
void register_game_audio_types(engine::Registry& r);


}  // namespace game
