// The weapon shop; see weapon_selection.h.
#include "game/menus/weapon_selection.h"

#include <cstdlib>
#include <string>

#include "game/audio/audio_messages.h"
#include "game/core/game_data.h"
#include "game/core/keys.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/menus/menu_messages.h"
#include "game/ui/show_values.h"
#include "game/ui/ui_messages.h"
#include "game/ui/ui_services.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

namespace {

// Pages through weapon views, sells the one on display and carries the chosen weapon into the
// level. current_weapon is the view being looked at, while game_data holds the selected weapon;
// paging moves only the first. The two meet when the panel is enabled, when a weapon is bought,
// and when next or play is pressed. Prices come from the text of on-screen labels, and the
// balance, the unlock flags and the upgrade levels live in the settings store.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

/// A price label's text as a whole number; a label that is not one reads as
/// out of reach, so a broken label never hands a weapon over for nothing.
int price_of_label(engine::GameObject* label) {
    auto* t = label ? label->get_component<engine::ui::Text>() : nullptr;
    if (!t || t->text.empty()) return -1;
    char* end = nullptr;
    const long v = std::strtol(t->text.c_str(), &end, 10);
    // The whole text must be a number: "150" gives 150, while "150 c" stops at the space and "-5"
    // is negative, so both give -1, which buy_weapon refuses.
    if (*end || v < 0) return -1;
    return int(v);
}

void weapon_selection::awake() {
    if (engine::store::SettingsStore* st = engine().store()) {
        const std::string key = keys::weapons_unlocked(rpg_indexer);
        // Written only when the key is missing, so a value already stored is kept.
        if (!st->has_key(key)) st->set_int(key, 1);
    }
}

void weapon_selection::on_enable() {
    show_total_coins();
    // activate_weapon takes current_weapon from game_data, so it must run before
    // set_game_data_values, which writes current_weapon back. In the other order a weapon that was
    // only paged to would become the selected one.
    activate_weapon();
    set_game_data_values();
}

void weapon_selection::show_total_coins() {
    for (show_values* v : engine().find_objects_of_type<show_values>()) v->show();
}

void weapon_selection::show_view(int n, bool on) {
    // Entry 0 is unused and a number past the end is ignored, so callers may pass a weapon that
    // has no view.
    if (n >= 1 && n < int(guns.size())) show(guns[size_t(n)], on);
}

void weapon_selection::activate_weapon() {
    const int selected = game_data::Instance()->ist_weapon_no();
    for (int i = 1; i < int(guns.size()); ++i) show_view(i, i == selected);
    current_weapon = selected;
}

void weapon_selection::set_game_data_values() {
    carry_weapon(engine(), current_weapon);
}

void weapon_selection::carry_weapon(engine::Engine& engine, int weapon) {
    game_data* d = game_data::Instance();
    // The number is set before the store is checked: without a store the weapon still changes, but
    // the three stats keep their former values.
    d->set_ist_weapon_no(weapon);
    engine::store::SettingsStore* st = engine.store();
    if (!st) return;
    d->ist_clip_size = st->get_int(keys::weapon_stat(weapon, keys::stat_clipsize));
    d->ist_damage = st->get_int(keys::weapon_stat(weapon, keys::stat_damage));
    d->zoom = st->get_int(keys::weapon_stat(weapon, keys::stat_zoom));
}

void weapon_selection::disable_all() {
    for (int i = 1; i < int(guns.size()); ++i) show_view(i, false);
}

void weapon_selection::click() {
    if (engine::GameObject* cam = engine().main_camera()) cam->send(msg::Click);
}

void weapon_selection::next_weapon_btn_click() {
    show_view(current_weapon, false);
    // Paging wraps at both ends: with total_weapons at 2, next goes from 2 to 1 and previous goes
    // from 1 to 2.
    current_weapon = current_weapon + 1 > total_weapons ? 1 : current_weapon + 1;
    show_view(current_weapon, true);
    click();
}

void weapon_selection::prev_weapon_btn_click() {
    show_view(current_weapon, false);
    current_weapon = current_weapon - 1 < 1 ? total_weapons : current_weapon - 1;
    show_view(current_weapon, true);
    click();
}

void weapon_selection::buy_weapon(engine::GameObject* coins_req) {
    engine::store::SettingsStore* st = engine().store();
    const int balance = st ? st->get_int(keys::total_coins.name, 0) : 0;
    const int price = price_of_label(coins_req);
    // A balance equal to the price is enough. A refused purchase writes nothing to the store and
    // leaves the selection alone.
    if (!st || price < 0 || balance < price) {
        if (price < 0)
            engine::log::warning("weapon_selection: the weapon's price label holds no price");
        show(not_enough_coinobj, true);
    } else {
        show(not_enough_coinobj, false);
        st->set_int(keys::weapons_unlocked(current_weapon), 1);
        // The selection must change before activate_weapon, which reads it from game_data to
        // decide which view to show.
        game_data::Instance()->set_ist_weapon_no(current_weapon);
        disable_all();
        activate_weapon();
        // The coin displays read the stored balance, so it is written before they refresh: 500
        // coins less a price of 300 shows 200.
        st->set_int(keys::total_coins.name, balance - price);
        show_total_coins();
    }
    click();
}

void weapon_selection::next_pressed() {
    set_game_data_values();
    game_object().set_active(false);
    if (engine::GameObject* shop = store_panel.get()) {
        shop->set_active(true);
        // Hands over this panel's own object, so that the item shop knows which panel it was
        // opened from.
        shop->send(msg::set_prev_panel, &game_object());
    }
    click();
}

void weapon_selection::play_btn_pressed() {
    set_game_data_values();
    // Normal speed is restored for both ways into the level, whatever time scale was in force
    // before.
    engine().time().time_scale = 1.0f;
    if (engine::GameObject* l = loading_panel.get()) {
        // The level number was set by the level button; entered as every level is.
        prepare_level(engine(), play_state.level_no);
        l->set_active(true);
        // The loading screen is given only the scene's name, so the level has to be prepared
        // beforehand. The fallback below passes the level number to start_level instead.
        l->send(msg::start_loading, std::string(level_scene));
    } else {
        engine::log::warning("weapon_selection: no loading screen; the level loads at once");
        start_level(engine(), play_state.level_no);
    }
    game_object().set_active(false);
}

void weapon_selection::back_pressed() {
    // Leaves game_data as it was, so a weapon that was only paged to is forgotten when the panel
    // opens again.
    game_object().set_active(false);
    show(level_sel_panel, true);
    click();
}

void weapon_selection::rate_us_pressed() {
    open_url(sharing().link("rate_us_link"));
    click();
}

}  // namespace game
