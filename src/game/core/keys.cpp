// Composite key names, initialise-if-missing and the start-up defaults.
#include "game/core/keys.h"

#include "platform/store/settings_store.h"

namespace game::keys {

// Builds the per-weapon key names and offers two ways to apply a key's default: init_if_missing
// writes it into the store, while get only substitutes it for that one read.
// install_startup_defaults runs the first way over a fixed list of keys. No state is kept here; it
// all lives in the store passed in.
std::string weapons_unlocked(int weapon_no) { return "weapons_unlocked_" + std::to_string(weapon_no); }

int weapons_unlocked_default(int weapon_no) { return weapon_no == 1 ? 1 : 0; }

std::string weapon_stat(int weapon_no, std::string_view stat) {
    return "weapon_" + std::to_string(weapon_no) + "_" + std::string(stat);
}

bool init_if_missing(engine::store::SettingsStore& store, const IntKey& key) {
    // Tests presence, not value: total_coins spent down to 0 stays 0 instead of going back to 10.
    if (store.has_key(key.name)) return false;
    store.set_int(key.name, key.fallback);
    return true;
}

bool init_if_missing(engine::store::SettingsStore& store, const FloatKey& key) {
    if (store.has_key(key.name)) return false;
    store.set_float(key.name, key.fallback);
    return true;
}

bool init_if_missing(engine::store::SettingsStore& store, const StringKey& key) {
    if (store.has_key(key.name)) return false;
    store.set_string(key.name, key.fallback);
    return true;
}

int get(const engine::store::SettingsStore& store, const IntKey& key) {
    // The store is const here, so a missing key stays missing, and a later init_if_missing on it
    // still writes the default.
    return store.get_int(key.name, key.fallback);
}

float get(const engine::store::SettingsStore& store, const FloatKey& key) {
    return store.get_float(key.name, key.fallback);
}

std::string get(const engine::store::SettingsStore& store, const StringKey& key) {
    return store.get_string(key.name, key.fallback);
}

// Each key is tested by itself, so a store that holds some of them gets just the missing ones. A
// key added to this list therefore also reaches returning players.
void install_startup_defaults(engine::store::SettingsStore& store) {
    init_if_missing(store, which_country);
    init_if_missing(store, consent_taken_or_not);
    init_if_missing(store, fake_loading_time_factor);
    init_if_missing(store, total_coins);
    init_if_missing(store, sen_value);
    init_if_missing(store, rocket_count);
    init_if_missing(store, air_strike_count);
    init_if_missing(store, medic_pack_count);
    init_if_missing(store, grenade_count);
    init_if_missing(store, tut);
    init_if_missing(store, rate_us_pressed);
    init_if_missing(store, music_value);
    init_if_missing(store, sound_value);
}

}  // namespace game::keys
