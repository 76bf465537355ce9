// The level's interface controller; see InGameGUI.h.
#include "game/ui/InGameGUI.h"

#include <algorithm>

#include "game/player/player_messages.h"
#include "game/audio/audio_messages.h"
#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "game/core/level_entry.h"
#include "game/level/game_starter.h"
#include "game/level/level_messages.h"
#include "game/menus/menu_messages.h"
#include "game/player/store_item_controller.h"
#include "game/ui/show_values.h"
#include "game/ui/ui_messages.h"
#include "game/ui/ui_services.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Runs the level's on-screen interface: it keeps the health, rocket, kill and item labels current,
// swaps the pause, shop and result panels, and pays coins into the settings store. awake() and
// start() reset the state of the run and find the shop controller, player and ad object by tag;
// messages and button presses drive the rest. The play mode is written to the shared play_state.
// game_is_ended() leads through calculate_scores() to a result panel, then by delayed calls to the
// rate or share prompt and the over mode.
void set_mode(int mode) { play_state.mode = mode; }

// Unset or destroyed references are skipped, so a scene may leave out panels.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get(); g && !g->is_destroyed()) g->set_active(on);
}

void set_label(const engine::ObjectRef& o, std::string text) {
    if (auto* t = widget_of<engine::ui::Text>(o)) t->text = std::move(text);
}

// Gives an empty string when the widget is missing.
std::string label(const engine::ObjectRef& o) {
    auto* t = widget_of<engine::ui::Text>(o);
    return t ? t->text : std::string();
}

/// Sends an effect to the main camera; with `optional` a missing receiver is no error.
void camera_effect(engine::Engine& engine, const engine::Message<>& effect, bool optional) {
    engine::GameObject* cam = engine.main_camera();
    if (!cam) {
        if (!optional) engine::log::error("no main camera for \"" + effect.name() + "\"");
        return;
    }
    cam->send(effect, optional ? engine::SendOptions::DontRequireReceiver : engine::SendOptions::RequireReceiver);
}

}  // namespace

// Checked at each use, because the controller found in start() may have been destroyed since.
store_item_controller* InGameGUI::store() const {
    store_item_controller* s = store_controller.get();
    return s && !s->is_destroyed() ? s : nullptr;
}

void InGameGUI::awake() {
    // play_state lives outside this object, so a paused or over mode left by the previous run is
    // put back here.
    set_mode(mode_running);
    player_health = 100;
    // A phone would keep its screen awake and turn to landscape here; a desktop
    // window neither sleeps nor turns.
}

void InGameGUI::start() {
    level_no = game_starter::corrected_level_no();
    total_level_rockets = play_state.max_rockets;
    if (engine::GameObject* o = engine().find_with_tag("store_item_controller"))
        store_controller = o->get_component<store_item_controller>();
    player = engine().find_with_tag("Player");
    // Firing stays blocked until permit_to_fire() has run its delay.
    play_state.can_fire = false;
    ads_obj = engine().find_with_tag("ads_obj");
    // Creates the key with 0 only when it is absent, so an earlier value survives a new level.
    if (auto* st = engine().store(); st && !st->has_key(keys::video_watched.name))
        st->set_int(keys::video_watched.name, 0);
    update_soldier_killed();
    // Zero damage fills the health label with 100 before the first hit.
    health_changes(0);
}

// ---- Messages ---------------------------------------------------------------

void InGameGUI::game_is_ended(bool status) {
    // Sits before the guard, so a repeated end message asks for the banner again but does not
    // score or pay twice.
    send_banner_request();
    if (is_game_ended) return;
    is_game_ended = true;
    // Must be set before calculate_scores(), which reads it to choose between the success and fail
    // panels.
    game_status = status;
    calculate_scores();
    // The mode turns to over after one second, while the rate or share prompt is due after a
    // quarter of a second, so the prompt comes first.
    invoke(msg::make_game_end_mode.name(), 1.0f);
    invoke(msg::check_is_heyzap_avail.name(), 0.25f);
    show(adv_obj, true);
}

void InGameGUI::health_changes(int overall_damage) {
    // overall_damage is the running total, not the latest hit: 30 gives 70, and 130 is held at 0.
    player_health = std::clamp(100 - overall_damage, 0, 100);
    set_label(health_value_count, std::to_string(player_health));
}

void InGameGUI::update_rocket_count_left(int rockets) {
    set_label(rocket_count_left, std::to_string(rockets));
}

void InGameGUI::set_weapon_number(int number) { weapon_number_is = number; }

void InGameGUI::share_add_coins() {
    // One bonus per results panel, however many shares follow.
    if (share_bonus_paid) {
        engine::log::info("InGameGUI: the share bonus of this level is paid already");
        return;
    }
    share_bonus_paid = true;
    // Only the bonus goes to the store, because calculate_scores() has already paid in the level's
    // coins. After a win worth 40 the store gains 100 here and the panel shows 140.
    if (auto* st = engine().store()) st->set_int(keys::total_coins.name, keys::get(*st, keys::total_coins) + 100);
    total_coins += 100;
    show_coins();
    refresh_value_displays();
}

void InGameGUI::refresh_values() {
    if (store_item_controller* s = store()) s->calculate_variable_values();
}

void InGameGUI::start_play() {
    // A pause leaves the time scale at 0, so it is restored before the scene reloads.
    engine().time().time_scale = 1.0f;
    engine().reload_scene();
}

// ---- Direct calls -----------------------------------------------------------

void InGameGUI::update_soldier_killed() {
    set_label(enemies_killed_count, std::to_string(play_state.soldier_killed));
    // Copies the text of the in-game label, so the line above has to run first.
    set_label(game_end_enimies_killed_count, label(enemies_killed_count));
}

// The shield count is kept but has no label here.
void InGameGUI::set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value) {
    total_air_strikes = air_strike_value;
    total_medic_packs = medic_pack_value;
    total_shields = shield_count_value;
    set_label(air_strike_count, std::to_string(total_air_strikes));
    set_label(medi_kit_count, std::to_string(total_medic_packs));
}

void InGameGUI::set_items_gui_values_msg(engine::Value counts) {
    // The order is fixed as air strikes, medical kits, shields; a shorter list is refused whole,
    // and entries after the third are ignored.
    if (counts.kind() != engine::Value::Kind::List || counts.as_list().size() < 3) {
        engine::log::error("set_items_gui_values expects [air strikes, medical kits, shields]");
        return;
    }
    const auto& l = counts.as_list();
    set_items_gui_values(l[0].as_int(), l[1].as_int(), l[2].as_int());
}

void InGameGUI::permit_to_fire() { start_routine(permit_to_fire_routine()); }

engine::Routine InGameGUI::permit_to_fire_routine() {
    // Holds fire back for 0.3 seconds after permit_to_fire() is called.
    co_await engine::wait_seconds(0.3f);
    play_state.can_fire = true;
}

void InGameGUI::reward_video_add_coins() {
    // The level's coins were stored once at the win, so adding the same amount again doubles them:
    // 40 earned makes 80 in the store and on the panel. The store line must precede the doubling
    // below, or three times the amount would be paid.
    if (auto* st = engine().store()) st->set_int(keys::total_coins.name, keys::get(*st, keys::total_coins) + total_coins);
    show(doubled_panel, true);
    total_coins *= 2;
    set_label(double_coins_text, std::to_string(total_coins));
    show_coins();
    refresh_value_displays();
}

// ---- Level end --------------------------------------------------------------

void InGameGUI::calculate_scores() {
    soldier_killed = play_state.soldier_killed;
    infantry_units_killed = play_state.humvee_destroyed;
    heli_destroyed = play_state.heli_destroyed;
    int per_soldier = engine().random().range(3, 6);  // 3, 4 or 5
    // Ten soldiers at 4 coins, two infantry units and one helicopter give 40 + 10 + 10 = 60.
    total_coins = soldier_killed * per_soldier + infantry_units_killed * 5 + heli_destroyed * 10;

    show(ingame_penel, false);
    show(pause_panel, false);
    show(scrath_panel, false);
    // Coins are stored and levels unlocked only on success; a failed level just shows its panel.
    if (game_status) {
        if (auto* st = engine().store()) {
            st->set_int(keys::total_coins.name, keys::get(*st, keys::total_coins) + total_coins);
            int unlocked = keys::get(*st, keys::levels_unlocked);
            // Replaying an earlier level leaves the progress alone: with 5 unlocked, winning level
            // 5 raises it to 6, while winning level 3 changes nothing.
            if (level_no >= unlocked) {
                // Tests the count before it is raised, so the three extra air strikes come with
                // the step from 9 to 10 and are not repeated by later replays.
                if (unlocked == 9)
                    st->set_int(keys::air_strike_count.name, keys::get(*st, keys::air_strike_count) + 3);
                st->set_int(keys::levels_unlocked.name, unlocked + 1);
            }
        }
        camera_effect(engine(), msg::play_mission_accomplish_sound, true);
        show(level_success_panel, true);
        show_coins();
    } else {
        show(level_fail_panel, true);
    }
    send_interstitial_request();
}

void InGameGUI::make_game_end_mode() { set_mode(mode_over); }

void InGameGUI::check_is_heyzap_avail() {
    rate_us_iterator += 1;
    auto* st = engine().store();
    // Without a store the answer reads as not yet rated, so the rate panel is shown.
    int rated = st ? keys::get(*st, keys::rate_us_propmt) : 0;
    if (rated == 0) {
        show(rate_us_panel, true);
        return;
    }
    show(rate_us_panel, false);
    int shared = st ? keys::get(*st, keys::share_us_propmt) : 0;
    // Once the game is rated, the share prompt appears on odd counts only and stops after a share
    // has been recorded.
    show(share_us_panel, shared == 0 && rate_us_iterator % 2 == 1);
}

// ---- Buttons ----------------------------------------------------------------

void InGameGUI::paused_btn_pressed() {
    send_banner_request();
    show(ingame_penel, false);
    show(pause_panel, true);
    // Stops scaled game time; resume, restart, home and next each set it back to 1.
    engine().time().time_scale = 0.0f;
    set_mode(mode_paused);
    // Only this interstitial depends on the country gate; the one at the level's end is requested
    // without it.
    if (country_gate_open(engine().store())) send_interstitial_request();
    click_sound();
}

void InGameGUI::resume_pressed() {
    if (ads_obj) ads_obj->send(msg::hide_banner);
    engine().time().time_scale = 1.0f;
    set_mode(mode_running);
    show(adv_obj, false);
    show(ingame_penel, true);
    show(pause_panel, false);
    click_sound();
}

namespace {

// Shows the loading screen and hands it the scene to load; without one the scene loads directly.
void go_through_loading(engine::Engine& eng, const engine::ObjectRef& loading_obj, const std::string& scene) {
    // The loading screen is switched on before it receives the scene name.
    if (engine::GameObject* l = loading_obj.get()) {
        l->set_active(true);
        l->send(msg::start_loading, scene);
        return;
    }
    engine::log::warning("InGameGUI: no loading screen set, loading directly");
    eng.load_scene(scene);
}

}  // namespace

void InGameGUI::restart_btn_pressed() {
    send_banner_request();
    engine().time().time_scale = 1.0f;
    // The same level again, entered the one way every level is.
    if (engine::GameObject* l = loading_obj.get()) {
        // With a loading screen the level is only prepared here and the screen does the loading;
        // start_level() below is the direct route.
        prepare_level(engine(), play_state.level_no);
        l->set_active(true);
        l->send(msg::start_loading_loaded);
    } else {
        engine::log::warning("InGameGUI: no loading screen set, loading directly");
        start_level(engine(), play_state.level_no);
    }
    click_sound();
}

void InGameGUI::home_btn_pressed() {
    send_banner_request();
    engine().time().time_scale = 1.0f;
    go_through_loading(engine(), loading_obj, "main_menu");
    click_sound();
}

void InGameGUI::next_button_pressed() {
    engine().time().time_scale = 1.0f;
    level_no += 1;
    // The menu's level list comes next; the number is in place when a level is chosen.
    prepare_level(engine(), level_no);
    // Set before the menu loads, so the flag is already in play_state when the menu starts.
    play_state.make_weapon_selection = true;
    go_through_loading(engine(), loading_obj, "main_menu");
    click_sound();
}

void InGameGUI::buy_button_pressed() {
    // Without a shop to show, hiding the panel would leave the player nowhere.
    if (!store_panel) {
        engine::log::warning("InGameGUI: no item shop in this scene");
        return;
    }
    show(store_panel, true);
    // Names the fail panel as the one the shop was opened from, just before it is hidden.
    if (store_panel) store_panel->send(msg::set_prev_panel, level_fail_panel.get());
    show(level_fail_panel, false);
    click_sound();
}

void InGameGUI::open_shop_from_play() {
    send_banner_request();
    if (!store_panel) {
        engine::log::warning("InGameGUI: no item shop in this scene");
        return;
    }
    show(store_panel, true);
    // Same hand-over as in buy_button_pressed(), but with the in-game panel as the previous one.
    if (store_panel) store_panel->send(msg::set_prev_panel, ingame_penel.get());
    show(ingame_penel, false);
}

void InGameGUI::air_strike_pressed() {
    // The count is the copy last given to set_items_gui_values(); nothing is subtracted here. With
    // none left, the button opens the shop instead.
    if (total_air_strikes >= 1) {
        if (store_item_controller* s = store()) s->bombard_enemies();
        camera_effect(engine(), msg::play_request_air_strike, true);
    } else {
        open_shop_from_play();
    }
}

void InGameGUI::medi_kit_pressed() {
    if (total_medic_packs >= 1) {
        if (store_item_controller* s = store()) s->use_medic_kit();
    } else {
        open_shop_from_play();
    }
}

void InGameGUI::switch_gun() {
    auto* icon = widget_of<engine::ui::Image>(but);
    // The button's icon serves as the record of the current weapon: a rocket icon means switching
    // back to the gun, which also hides the rocket count.
    if (!rocket_sprite.empty() && icon && icon->texture == rocket_sprite) {
        show(out_of_rockets, false);
        show(rocket_count_left, false);
        if (icon) icon->texture = gunner_sprite;
    } else {
        show(rocket_count_left, true);
        if (icon) icon->texture = rocket_sprite;
    }
    // Without its weapon index, SwitchGun toggles to the next weapon.
    if (player) player->send_message(msg::SwitchGun.id());
}

void InGameGUI::rate_us_pressed() {
    open_url(sharing().link("rate_us_link"));
    click_sound();
}

void InGameGUI::share_game() {
    show(share_us_panel, false);
    // Only a share that happened counts: nothing shared pays no bonus and
    // leaves the prompt to come again.
    if (!sharing().share_game(engine())) {
        engine::log::info("InGameGUI: nothing was shared, so no share bonus");
        return;
    }
    // Recorded before the bonus check, so the prompt stays away even when the bonus was already
    // paid.
    if (auto* st = engine().store()) st->set_int(keys::share_us_propmt.name, 1);
    if (share_bonus_paid) return;  // shared again: no second bonus, no second thanks
    share_add_coins();
    show(share_added_coins, true);
}

// Shares without recording it, so it pays no bonus and does not affect the prompt.
void InGameGUI::simple_share() { sharing().share_game(engine()); }

void InGameGUI::share_close_btn() { show(share_us_panel, false); }

void InGameGUI::ok_pressed_doubled() { show(doubled_panel, false); }

void InGameGUI::ok_pressed_share_added_coins() {
    show(share_us_panel, false);
    show(share_added_coins, false);
}

void InGameGUI::open_more_games() { open_url(sharing().link("more_games_link1")); }

void InGameGUI::fb_link() { open_url(sharing().link("fb_link")); }

void InGameGUI::check_for_rockets() {
    auto* st = engine().store();
    if (!st) return;
    // Can only lower the saved number: 5 saved with 3 remaining becomes 3, while 2 saved with 3
    // remaining stays 2.
    st->set_int(keys::saved_missiles.name, std::min(st->get_int(keys::saved_missiles.name), rocket_remaining));
}

// ---- Helpers ----------------------------------------------------------------

void InGameGUI::send_banner_request() {
    // Callers need no check of their own: without an ad object or with the gate closed, nothing is
    // sent.
    if (ads_obj && banner_gate_open()) ads_obj->send(msg::show_banner);
}

void InGameGUI::send_interstitial_request() {
    if (ads_obj) ads_obj->send(msg::start_ad);
}

// The receiver is required here, unlike for the success and air strike sounds, and a missing main
// camera is logged as an error.
void InGameGUI::click_sound() { camera_effect(engine(), msg::play_click_sound, false); }

void InGameGUI::show_coins() { set_label(game_end_total_coins, std::to_string(total_coins)); }

// Callers write the new balance to the store before this, so the displays refresh after the
// change.
void InGameGUI::refresh_value_displays() {
    for (show_values* v : engine().find_objects_of_type<show_values>()) v->show();
}


}  // namespace game
