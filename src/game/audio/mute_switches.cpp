// Loading the two mute switches from the settings store.
#include "game/audio/mute_switches.h"

#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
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

void register_mute_switches(engine::Registry& r) {
    r.component<mute_switches>("GameManager1");
    // The process-wide fields go under the scene name, written once above.
    const engine::TypeInfo* type = r.find(engine::type_id<mute_switches>());
    if (!type) return;  // the registration was refused, and said so
    r.static_field(type->name(), "isMusicMute", &mute_switches::isMusicMute);
    r.static_field(type->name(), "isSoundMute", &mute_switches::isSoundMute);
    // Set by the in-level interface, read and cleared by the main menu.
    r.static_field(type->name(), "make_weapon_selection", &play_state.make_weapon_selection);
}

}  // namespace game
