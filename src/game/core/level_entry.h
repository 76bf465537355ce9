// The one way into a level. The command line, the demo player, the console,
// the level list and the results panel all come through here, so that every
// level starts from the stock a first-time player has on reaching it, and never
// from whatever a half-set-up store happens to hold.
//
// It lives in game/core, below every module that enters a level, and it owns
// nothing of the level itself: it installs the defaults, sets the level number
// (in the play state, game/core/play_state.h, which GameManager::level_no names) and loads the
// level scene "1", whose set-up does the rest.
#pragma once

namespace engine {
class Engine;
namespace store {
class SettingsStore;
}
}  // namespace engine

namespace game {

/// The name of the one level scene.
inline constexpr const char* level_scene = "1";
/// Levels made: 1 to this.
inline constexpr int kLevelCount = 30;

/// What a first-time player's store holds on first reaching a level: the
/// start-up scene's defaults, then those the main menu writes on its first
/// frame ("levels_unlocked" 1; "language_selected" 1 unless the country gate
/// is closed). Each key only when absent, so a returning player keeps every
/// value, zeros included.
void install_first_level_stock(engine::store::SettingsStore& store);

/// Everything start_level does before the load: the stock above (when the
/// engine has a store) and `level` as the level number. For callers that hand
/// the load of the level scene to a loading screen.
void prepare_level(engine::Engine& engine, int level);

/// prepare_level, then loads the level scene at once. The level set-up
/// corrects a number of 0 or beyond the levels made to 1. Returns false when
/// the scene does not load (the engine logs why).
bool start_level(engine::Engine& engine, int level);

}  // namespace game
