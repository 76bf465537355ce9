// The main menu; see main_menu_1.h.
#include "game/menus/main_menu_1.h"

#include "game/audio/audio_messages.h"
#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/level/level_messages.h"
#include "game/menus/menu_messages.h"
#include "game/menus/menu_services.h"
#include "game/ui/ui_messages.h"
#include "game/ui/ui_services.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Drives the main menu by switching panels on and off: start picks the first panel from play_state
// and the settings store, and the button operations move on from there. A change to music or sound
// goes to the member, the store and play_state together. A chosen level goes to the weapon shop if
// there is one, else to the loading screen, else straight to its start. Panels and the store may
// be absent, and the step that needs them is then left out.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}

// Without a store the answer is no, so music and sound then count as not muted.
bool holds_yes(const engine::store::SettingsStore* st, const keys::StringKey& key) {
    return st && keys::get(*st, key) == keys::yes;
}

void put(engine::store::SettingsStore* st, const keys::StringKey& key, bool yes) {
    if (st) st->set_string(key.name, yes ? keys::yes : keys::no);
}

/// The value displays read the level count from the menu in the scene.
class MenuInfo : public MainMenuInfo {
  public:
    // The count is static and could be given at any time; the search ties it to a scene that holds
    // a menu, and nullopt tells the caller there is none.
    std::optional<int> levels_in_mission(engine::Engine& engine) const override {
        if (!engine.find_object_of_type<main_menu_1>(true)) return std::nullopt;
        return main_menu_1::levels_in_mission;
    }
};
MenuInfo menu_info;

}  // namespace

void main_menu_1::awake() {
    // Only an address is handed over, so menu_info has to outlive the menu, which a
    // namespace-level object does.
    install_main_menu_info(&menu_info);
    // The level list's buttons carry no falling bodies here (no 2-D gravity to switch off).
}

void main_menu_1::start() {
    engine::store::SettingsStore* st = engine().store();
    isMusicMute = holds_yes(st, keys::Music);
    isSoundMute = holds_yes(st, keys::Audio);
    if (st) {
        // Has to come before the read, so that a first start gets the key's initial value.
        keys::init_if_missing(*st, keys::levels_unlocked);
        levels_unlocked = st->get_int(keys::levels_unlocked.name);
    }
    // The order of the cases matters: a pending return to the level list wins over the country
    // gate and the language question. The flag is cleared as it is used, so the next start of the
    // menu takes the normal path.
    if (play_state.make_weapon_selection) {
        play_state.make_weapon_selection = false;
        show(main_menu_panel, false);
        show(level_selection_panel, true);
    } else if (!country_gate_open(st)) {
        show(languages_panel, false);
        show(main_menu_panel, true);
    } else if (st && st->has_key(keys::language_selected.name)) {
        show(languages_panel, false);
        show(main_menu_panel, true);
    } else {
        // With 1 stored, the has_key case above holds at later starts, so the question does not
        // come up by itself again, even if the player leaves without answering.
        if (st) st->set_int(keys::language_selected.name, 1);
        show(languages_panel, true);
        show(main_menu_panel, false);
    }
    // Looked up before the banner is requested below, since Show_Banner does nothing while ads_obj
    // is empty.
    ads_obj = engine::ObjectRef(engine().find_with_tag("ads_obj"));
    if (env_obj)
        show(env_obj, true);
    else
        engine::log::info("main_menu env_obj is missing");
    desktop_display().keep_screen_awake(true);
    // Requested by name with a delay, not called directly, so Show_Banner has to stay registered
    // under this message.
    invoke(msg::Show_Banner.name(), 2.0f);
}

void main_menu_1::click() {
    if (engine::GameObject* cam = engine().main_camera())
        cam->send(msg::Click);
    else
        engine::log::error("no main camera for \"Click\"");
}

void main_menu_1::play_btn_presssed() {
    // Asks for the banner at once, without waiting for the delayed request made in start.
    Show_Banner();
    show(main_menu_panel, false);
    show(adv_panel, false);
    show(level_selection_panel, true);
    click();
}

void main_menu_1::level_btn_pressed(int level_no_pressed) {
    level_no = level_no_pressed;
    show(level_selection_panel, false);
    click();
    // The weapon shop stands between the level list and the level; its play
    // (or the item shop's after it) loads the level numbered here.
    if (engine::GameObject* shop = Weapon_Selection.get()) {
        // The level is prepared before the shop is enabled, so whatever the shop does on enabling
        // comes after the choice is in place.
        prepare_level(engine(), level_no_pressed);
        shop->set_active(true);
        return;
    }
    // A level left while paused can leave the scale at 0, which would otherwise carry over into
    // the next level.
    engine().time().time_scale = 1.0f;
    if (engine::GameObject* l = loading_obj.get()) {
        prepare_level(engine(), level_no_pressed);
        // Enable first, then send: loading_text::on_enable clears loaded and picks the texts that
        // the load routine shows.
        l->set_active(true);
        l->send(msg::start_loading, std::string(level_scene));
    } else {
        start_level(engine(), level_no_pressed);
    }
}

void main_menu_1::back_of_level_selection_pressed() {
    show(level_selection_panel, false);
    show(main_menu_panel, true);
    click();
}

void main_menu_1::back_of_mission_pressed() {
    show(main_menu_panel, true);
    show(adv_panel, true);
    show(mission_selection_panel, false);
    click();
}

void main_menu_1::setting_btn_pressed() {
    show(main_menu_panel, false);
    show(setting_menu_panel, true);
    click();
}

void main_menu_1::back_of_setting_pressed() {
    show(setting_menu_panel, false);
    show(main_menu_panel, true);
    click();
}

void main_menu_1::store_button_pressed() {
    show(store_panel, true);
    show(store_button, false);
}

void main_menu_1::store_panel_back() {
    show(store_panel, false);
    show(store_button, true);
}

void main_menu_1::open_store_panel() {
    show(adv_panel, false);
    show(store, true);
    // Over the main panel, which stays: back has nothing to bring back.
    if (engine::GameObject* s = store.get()) s->send(msg::set_prev_panel, static_cast<engine::GameObject*>(nullptr));
}

void main_menu_1::back_of_shop_pressed() {
    // Both shops are hidden whichever of them was open, so one back operation serves the two.
    show(store, false);
    show(Weapon_Selection, false);
    show(main_menu_panel, true);
    show(adv_panel, true);
    click();
}

void main_menu_1::exit() {
    show(share_panel, true);
    click();
}

void main_menu_1::close_exit_prompt() {
    show(share_panel, false);
    click();
}

bool main_menu_1::exit_prompt_shown() const {
    const engine::GameObject* p = share_panel.get();
    // Reads the panel's own flag, the one show sets. Without a panel the prompt counts as closed.
    return p && p->active_self();
}

void main_menu_1::close_main_menu_pressed() {
    engine().request_quit();
}

// A stored yes under keys::Music means muted. The button is told last, when the member, the store
// and play_state already agree; a null button only skips that message.
void main_menu_1::music_clicked(engine::GameObject* button_clicked) {
    click();
    isMusicMute = !isMusicMute;
    put(engine().store(), keys::Music, isMusicMute);
    play_state.music_mute = isMusicMute;
    if (button_clicked) button_clicked->send(msg::sprite_swap);
}

void main_menu_1::sound_clicked(engine::GameObject* sound_btnClicked) {
    click();
    isSoundMute = !isSoundMute;
    put(engine().store(), keys::Audio, isSoundMute);
    play_state.sound_mute = isSoundMute;
    if (sound_btnClicked) sound_btnClicked->send(msg::sprite_swap2);
}

void main_menu_1::music_on_clicked() {
    // When music is already on there is no click and no write, unlike music_clicked, which flips
    // the state at each press.
    if (!isMusicMute) return;
    click();
    isMusicMute = false;
    put(engine().store(), keys::Music, false);
    play_state.music_mute = false;
}

void main_menu_1::music_off_clicked() {
    if (isMusicMute) return;
    click();
    isMusicMute = true;
    put(engine().store(), keys::Music, true);
    play_state.music_mute = true;
}

void main_menu_1::sound_on_clicked() {
    isSoundMute = false;
    put(engine().store(), keys::Sound, false);
    play_state.sound_mute = false;
    click();
}

void main_menu_1::sound_off_clicked() {
    click();
    isSoundMute = true;
    put(engine().store(), keys::Sound, true);
    play_state.sound_mute = true;
}

// Replaces the 1 that start stores on a first start. Texts chosen on enabling, such as the loading
// screen's, follow the new language the next time they are enabled.
void main_menu_1::language_selection_panel(int lang_id) {
    if (engine::store::SettingsStore* st = engine().store())
        st->set_int(keys::language_selected.name, lang_id);
    show(languages_panel, false);
    show(main_menu_panel, true);
    click();
}

// Leaves the stored language alone, so the earlier choice holds until another is picked.
void main_menu_1::language_change() {
    show(languages_panel, true);
    show(main_menu_panel, false);
    click();
}

void main_menu_1::rate_us_btn_pressed() {
    open_url(sharing().link("rate_us_link"));
    click();
}

void main_menu_1::more_game_pressed() {
    open_url(sharing().link("more_games_link"));
    click();
}

void main_menu_1::open_more_games1() {
    open_url(sharing().link("more_games_link1"));
}

void main_menu_1::fb_link() {
    open_url(sharing().link("fb_link"));
}

void main_menu_1::privacy_btn() {
    open_url(sharing().link("privacy_link"));
}

void main_menu_1::share_game() {
    if (!sharing().share_game(engine()))
        engine::log::info("main_menu_1: nothing to share the game with");
}

void main_menu_1::Show_Banner() {
    // The gate is asked at each call, so a banner refused earlier can still show once the gate
    // opens. Hide_Banner has no such check, so a banner can be taken down whatever the gate says.
    if (ads_obj && banner_gate_open()) ads_obj->send(msg::show_banner);
}

void main_menu_1::Hide_Banner() {
    if (ads_obj) ads_obj->send(msg::hide_banner);
}

}  // namespace game
