// The item shop; see store_selection.h.
#include "game/menus/store_selection.h"

#include <string>

#include "game/core/game_data.h"
#include "game/core/keys.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/level/GameManager.h"
#include "game/menus/menu_messages.h"
#include "game/menus/purchase_meta.h"
#include "game/menus/weapon_selection.h"
#include "game/player/player_messages.h"
#include "game/ui/show_values.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

void refresh_displays(engine::Engine& e) {
    for (show_values* v : e.find_objects_of_type<show_values>()) v->show();
}

}  // namespace

void store_selection::on_enable() {
    // Decided on the first showing, before any frame of the level runs on.
    if (!place_known_) {
        is_game_play = engine().find_with_tag("Player") != nullptr;
        place_known_ = true;
    }
    // A level stands still while the shop is open.
    if (is_game_play) engine().time().time_scale = 0.0f;
    get_count_of_items();
}

void store_selection::on_disable() {
    engine().time().time_scale = 1.0f;
}

void store_selection::start() {
    show_only_tab(panel_to_activate);
    get_count_of_items();
}

void store_selection::set_prev_panel(engine::GameObject* panel) {
    prev_panel = panel;
}
void store_selection::set_prev_1_panel(engine::GameObject* panel) {
    prev_panel_1 = panel;
}

void store_selection::prev_panel_store(engine::GameObject* panel) {
    prev_panel = panel;
    hide();
}

void store_selection::prev_panel_1_store(engine::GameObject* panel) {
    prev_panel_1 = panel;
    hide();
}

void store_selection::show_only_tab(int n) {
    for (auto& o : store_item) show(o, false);
    for (auto& o : store_item_button) show(o, false);
    if (n >= 0 && n < int(store_item.size())) show(store_item[size_t(n)], true);
    if (n >= 0 && n < int(store_item_button.size())) show(store_item_button[size_t(n)], true);
}

void store_selection::button_item_clicked(int no) {
    show_only_tab(no);
}

void store_selection::open_store_panel_no(int no) {
    panel_to_activate = no;
    show_only_tab(no);
}

void store_selection::get_count_of_items() {
    if (engine::store::SettingsStore* st = engine().store()) {
        total_coins = st->get_int(keys::total_coins.name);
        total_medi_pack = st->get_int(keys::medic_pack_count.name);
        total_air_strike_pack = st->get_int(keys::air_strike_count.name);
        total_rocket_pack = st->get_int(keys::rocket_count.name);
    }
    refresh_displays(engine());
    if (is_game_play) {
        if (engine::GameObject* s = engine().find_with_tag("store_item_controller"))
            s->send(msg::calculate_variable_values);
        else
            engine::log::warning("store_selection: no store_item_controller in the level");
    }
}

bool store_selection::buy(engine::GameObject* pack, int& count, std::string_view key) {
    auto* meta = pack ? pack->get_component<purchase_meta>() : nullptr;
    engine::store::SettingsStore* st = engine().store();
    if (!meta || !st) {
        engine::log::warning("store_selection: a pack button without purchase_meta cannot buy");
        return false;
    }
    total_coins = st->get_int(keys::total_coins.name);
    if (total_coins < meta->price) {
        show(not_enough_coinobj, true);
        return false;
    }
    show(not_enough_coinobj, false);
    total_coins -= meta->price;
    st->set_int(keys::total_coins.name, total_coins);
    // From the count of the last refresh, as the shop showed it.
    count += meta->number_of_items;
    st->set_int(key, count);
    get_count_of_items();
    refresh_displays(engine());
    return true;
}

void store_selection::buy_medic_pack(engine::GameObject* pack) {
    buy(pack, total_medi_pack, keys::medic_pack_count.name);
}

void store_selection::buy_air_strike_pack(engine::GameObject* pack) {
    buy(pack, total_air_strike_pack, keys::air_strike_count.name);
}

void store_selection::buy_rocket_pack(engine::GameObject* pack) {
    if (!buy(pack, total_rocket_pack, keys::rocket_count.name)) return;
    // The launcher is carried by the player's weapon holder, which hands the news on.
    if (is_game_play)
        if (engine::GameObject* p = engine().find_with_tag("Player")) p->send(msg::update_rocket);
}

void store_selection::hide() {
    game_object().set_active(false);
}

void store_selection::play_btn_pressed() {
    if (is_game_play) {
        GameManager* gm = engine().find_object_of_type<GameManager>();
        if (gm && gm->is_game_ended()) {
            hide();
            if (engine::GameObject* l = loading_panel.get()) {
                l->set_active(true);
                l->send(msg::start_loading_loaded);
            } else {
                engine::log::warning("store_selection: no loading screen to restart the level");
            }
            return;
        }
        show(prev_panel, true);
        show(prev_panel_1, true);
        hide();
        return;
    }
    show(header_panel, false);
    if (engine::GameObject* l = loading_panel.get()) {
        // The level number was set by the level button; entered as every level is.
        // From the main panel's SHOP no level was chosen: the newest one.
        int level = play_state.level_no;
        if (level < 1)
            if (engine::store::SettingsStore* st = engine().store())
                level = keys::get(*st, keys::levels_unlocked);
        prepare_level(engine(), level);
        // From the main panel's SHOP the weapon shop was not passed: its
        // weapon and levels are carried all the same.
        weapon_selection::carry_weapon(engine(), game_data::Instance()->ist_weapon_no());
        l->set_active(true);
        l->send(msg::start_loading, std::string(level_scene));
    } else {
        engine::log::warning("store_selection: no loading screen to start the level");
    }
    hide();
}

void store_selection::back_pressed() {
    // In the menu too: back from the shop after the weapon shop returns there,
    // not to an empty screen.
    show(prev_panel, true);
    hide();
}

void store_selection::back_simple() {
    hide();
}
void store_selection::header_off() {
    hide();
}

}  // namespace game
