// Loading the two mute switches from the settings store.
#include "game/audio/mute_switches.h"

#include "game/core/keys.h"
#include "platform/object/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
/// Whether `key` holds "yes", reading "no" when it is absent.
bool holds_yes(const engine::store::SettingsStore* store, std::string_view key) {
    return store && store->get_string(key, keys::no) == keys::yes;
}
}  // namespace

void mute_switches::awake() { load_flags(); }

void mute_switches::load_flags() {
    const engine::store::SettingsStore* store = engine::Engine::exists() ? engine::Engine::current().store() : nullptr;
    isMusicMute = holds_yes(store, keys::Music.name);
    isSoundMute = holds_yes(store, keys::Audio.name);
}

}  // namespace game
