// The stored-count label; see show_values.h.
#include "game/ui/show_values.h"

#include <optional>
#include <string>

#include "game/core/keys.h"
#include "game/ui/ui_services.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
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
    if (std::optional<int> n = main_menu_info().levels_in_mission(engine())) levels_count = *n;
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
    if (auto* label = widget_of<engine::ui::Text>(text)) label->text = std::to_string(value);
}

}  // namespace game
