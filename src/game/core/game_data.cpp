// game_data: the selected weapon number in the settings store.
#include "game/core/game_data.h"

#include "game/core/keys.h"
#include "platform/store/settings_store.h"

namespace game {

// Keeps no copy of the weapon number: both methods go to the settings store, and without one,
// reads give 1 and writes are dropped.
int game_data::ist_weapon_no() const {
    engine::store::SettingsStore* st = engine().store();
    if (!st) return keys::weapon_sel_1.fallback;
    // The read below passes no default, so the key must exist first.
    keys::init_if_missing(*st, keys::weapon_sel_1);
    return st->get_int(keys::weapon_sel_1.name);
}

void game_data::set_ist_weapon_no(int weapon_number) {
    if (engine::store::SettingsStore* st = engine().store()) st->set_int(keys::weapon_sel_1.name, weapon_number);
}

}  // namespace game
