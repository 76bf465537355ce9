// The one way into a level; see level_entry.h.
#include "game/core/level_entry.h"

#include "game/core/keys.h"
#include "game/core/play_state.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
// The one country where the main menu keeps its language panel shut.
constexpr const char* kRestrictedCountry = "Pakistan";
}  // namespace

void install_first_level_stock(engine::store::SettingsStore& store) {
    keys::install_startup_defaults(store);
    // The main menu's first frame, which every player passes before a level.
    keys::init_if_missing(store, keys::levels_unlocked);
    if (keys::get(store, keys::which_country) != kRestrictedCountry)
        keys::init_if_missing(store, keys::language_selected);
}

void prepare_level(engine::Engine& engine, int level) {
    if (engine::store::SettingsStore* st = engine.store()) install_first_level_stock(*st);
    play_state.level_no = level;
}

bool start_level(engine::Engine& engine, int level) {
    prepare_level(engine, level);
    return engine.load_scene(level_scene);
}

}  // namespace game
