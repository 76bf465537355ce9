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

// Keeps one label in step with a count in the settings store. Waking picks the label object and
// copies the four counts; each enable then runs show(), which reads the store again, so a count
// changed while the label was hidden appears correctly. show() writes through the text reference,
// so awake has to come first when that field is unset.
void show_values::awake() {
    if (!text) text = &game_object();
    if (auto* st = engine().store()) {
        coins_count = st->get_int(keys::total_coins.name);
        medic = st->get_int(keys::medic_pack_count.name);
        airstrike = st->get_int(keys::air_strike_count.name);
        rocket = st->get_int(keys::rocket_count.name);
    }
}

void show_values::copy_levels_count() {
    // The main menu's level count, when the main menu is in this scene.
    const engine::TypeInfo* menu = engine::Registry::instance().find("main_menu_1");
    if (!menu) return;
    auto menus = engine().find_components(*menu);
    if (menus.empty()) return;
    // The level count is read by registered name, so this code needs no main menu header; a
    // missing type, object or field leaves levels_count unchanged.
    if (const engine::FieldInfo* f = menu->field("levels_in_mission")) levels_count = f->get(*menus.front()).as_int();
}

void show_values::on_enable() {
    copy_levels_count();
    show();
}

void show_values::start() { copy_levels_count(); }

void show_values::show() {
    auto* st = engine().store();
    // Without a store every count reads as 0, and that 0 also overwrites the cached member.
    auto stored = [st](std::string_view key) { return st ? st->get_int(key) : 0; };
    int value = 0;
    switch (type) {
        case value_type::coins: value = coins_count = stored(keys::total_coins.name); break;
        case value_type::medic: value = medic = stored(keys::medic_pack_count.name); break;
        case value_type::airstrike: value = airstrike = stored(keys::air_strike_count.name); break;
        case value_type::rocket: value = rocket = stored(keys::rocket_count.name); break;
        case value_type::stars: value = total_str; break;
        // Returning here skips the write below, so the label keeps its previous text.
        default: engine::log::info("select your type"); return;
    }
    widgets::set_text(text.get(), std::to_string(value));
}

}  // namespace game
