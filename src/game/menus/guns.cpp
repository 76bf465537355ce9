// A weapon's view in the shop; see guns.h.
#include "game/menus/guns.h"

#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Shows a weapon's locked or unlocked object by its stored flag. The model is switched on and off
// with the view. awake() has to come first, since it stores the default for a missing flag and
// builds weapon_string, from which activate_lock_unlock() forms the key.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

void guns::awake() {
    weapon_string = std::to_string(this_weapon_no);
    if (engine::store::SettingsStore* st = engine().store()) {
        const std::string key = keys::weapons_unlocked(this_weapon_no);
        if (!st->has_key(key)) st->set_int(key, keys::weapons_unlocked_default(this_weapon_no));
    }
}

void guns::on_enable() {
    activate_lock_unlock();
    show(model, true);
}

void guns::on_disable() {
    show(model, false);
}

void guns::activate_lock_unlock() {
    engine::store::SettingsStore* st = engine().store();
    // Any non-zero value counts as unlocked; without a store the weapon shows as locked.
    const bool unlocked = st && st->get_int("weapons_unlocked_" + weapon_string) != 0;
    show(locked_obj, !unlocked);
    show(unlocked_obj, unlocked);
}

}  // namespace game
