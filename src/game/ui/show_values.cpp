// The stored-count label; see show_values.h.
#include "game/ui/show_values.h"

#include <string>

#include "game/core/keys.h"
#include "game/ui/widget_seams.h"
#include "platform/data/registry.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"
#include "platform/store/settings_store.h"

namespace game {

void show_values::awake() {
    if (!text) text = &game_object();
    // Read with the first-start defaults, as the rest of the game reads these keys.
    if (auto* st = engine().store()) {
        coins_count = keys::get(*st, keys::total_coins);
        medic = keys::get(*st, keys::medic_pack_count);
        airstrike = keys::get(*st, keys::air_strike_count);
        rocket = keys::get(*st, keys::rocket_count);
    }
}

void show_values::copy_levels_count() {
    // The main menu's level count, when the main menu is in this scene.
    const engine::TypeInfo* menu = engine::Registry::instance().find("main_menu_1");
    if (!menu) return;
    auto menus = engine().find_components(*menu);
    if (menus.empty()) return;
    if (const engine::FieldInfo* f = menu->field("levels_in_mission")) levels_count = f->get(*menus.front()).as_int();
}

void show_values::on_enable() {
    copy_levels_count();
    show();
}

void show_values::start() { copy_levels_count(); }

void show_values::show() {
    auto* st = engine().store();
    auto stored = [st](const keys::IntKey& key) { return st ? keys::get(*st, key) : 0; };
    int value = 0;
    switch (type) {
        case value_type::coins: value = coins_count = stored(keys::total_coins); break;
        case value_type::medic: value = medic = stored(keys::medic_pack_count); break;
        case value_type::airstrike: value = airstrike = stored(keys::air_strike_count); break;
        case value_type::rocket: value = rocket = stored(keys::rocket_count); break;
        case value_type::stars: value = total_str; break;
        default: engine::log::info("select your type"); return;
    }
    widgets::set_text(text.get(), std::to_string(value));
}

}  // namespace game
