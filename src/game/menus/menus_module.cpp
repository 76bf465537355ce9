// Registration of the menu types; see menus_module.h.
#include "game/menus/menus_module.h"

#include "game/core/play_state.h"
#include "game/menus/desktop_settings_panel.h"
#include "game/menus/fake_loading.h"
#include "game/menus/levelSelection_Scroll.h"
#include "game/menus/level_button.h"
#include "game/menus/level_locking.h"
#include "game/menus/loading_text.h"
#include "game/menus/main_menu_1.h"
#include "game/menus/menu_keys.h"
#include "game/menus/menu_messages.h"
#include "game/menus/preloadingscene.h"
#include "game/menus/self_button.h"
#include "game/menus/sensitivity_value.h"
#include "game/menus/sprite_switch.h"
#include "game/ui/ui_messages.h"
#include "platform/core/registry.h"

namespace game {

namespace {

void reset_menu_statics() {
    main_menu_1::mission_no = 0;
    main_menu_1::levels_in_mission = 30;
    mission_sel_locking::levels_in_mission = 30;
}

void register_startup(engine::Registry& r) {
    using P = preloadingscene;
    r.component<P>("preloadingscene")
        .field("doNotIncreaseCoins", &P::doNotIncreaseCoins)
        .field("doNotReplaceTestingIds", &P::doNotReplaceTestingIds)
        .field("doNotAlterDateChecker", &P::doNotAlterDateChecker)
        .field("can_ignore_country", &P::can_ignore_country)
        .field("loading_panel", &P::loading_panel)
        .field("dialog", &P::dialog)
        .field("ads_obj", &P::ads_obj)
        .field("date_checker", &P::date_checker)
        .field("default_coins", &P::default_coins)
        .op(msg::yes_consent, &P::yes_consent)
        .op(msg::now_start, &P::now_start)
        .op(msg::start_loading, &P::start_loading);
    r.component<fake_loading>("fake_loading")
        .field("timeToLoad", &fake_loading::timeToLoad)
        .field("buttonToLoad", &fake_loading::buttonToLoad)
        .field("canRun", &fake_loading::canRun)
        .field("originalTime", &fake_loading::originalTime)
        .field("preloadingscene_script", &fake_loading::preloadingscene_script);
}

void register_main_menu(engine::Registry& r) {
    using M = main_menu_1;
    r.component<M>("main_menu_1")
        .field("languages_panel", &M::languages_panel)
        .field("isMusicMute", &M::isMusicMute)
        .field("isSoundMute", &M::isSoundMute)
        .field("level_selection_panel", &M::level_selection_panel)
        .field("setting_menu_panel", &M::setting_menu_panel)
        .field("main_menu_panel", &M::main_menu_panel)
        .field("mission_selection_panel", &M::mission_selection_panel)
        .field("Weapon_Selection", &M::Weapon_Selection)
        .field("adv_panel", &M::adv_panel)
        .field("share_panel", &M::share_panel)
        .field("store", &M::store)
        .field("store_panel", &M::store_panel)
        .field("store_button", &M::store_button)
        .field("level_no", &M::level_no)
        .field("levels_unlocked", &M::levels_unlocked)
        .field("ads_obj", &M::ads_obj)
        .field("env_obj", &M::env_obj)
        .field("loading_obj", &M::loading_obj)
        .op(msg::play_btn_presssed, &M::play_btn_presssed)
        .op(msg::level_btn_pressed, &M::level_btn_pressed)
        .op(msg::back_of_level_selection_pressed, &M::back_of_level_selection_pressed)
        .op(msg::back_of_mission_pressed, &M::back_of_mission_pressed)
        .op(msg::setting_btn_pressed, &M::setting_btn_pressed)
        .op(msg::back_of_setting_pressed, &M::back_of_setting_pressed)
        .op(msg::store_button_pressed, &M::store_button_pressed)
        .op(msg::store_panel_back, &M::store_panel_back)
        .op(msg::open_store_panel, &M::open_store_panel)
        .op(msg::back_of_shop_pressed, &M::back_of_shop_pressed)
        .op(msg::exit, &M::exit)
        .op(msg::close_exit_prompt, &M::close_exit_prompt)
        .op(msg::close_main_menu_pressed, &M::close_main_menu_pressed)
        .op(msg::music_clicked, &M::music_clicked)
        .op(msg::sound_clicked, &M::sound_clicked)
        .op(msg::music_on_clicked, &M::music_on_clicked)
        .op(msg::music_off_clicked, &M::music_off_clicked)
        .op(msg::sound_on_clicked, &M::sound_on_clicked)
        .op(msg::sound_off_clicked, &M::sound_off_clicked)
        .op(msg::language_selection_panel, &M::language_selection_panel)
        .op(msg::language_change, &M::language_change)
        .op(msg::rate_us_btn_pressed, &M::rate_us_btn_pressed)
        .op(msg::more_game_pressed, &M::more_game_pressed)
        .op(msg::open_more_games1, &M::open_more_games1)
        .op(msg::fb_link, &M::fb_link)
        .op(msg::privacy_btn, &M::privacy_btn)
        .op(msg::share_game, &M::share_game)
        .op(msg::Show_Banner, &M::Show_Banner)
        .op(msg::Hide_Banner, &M::Hide_Banner);
    r.static_field("main_menu_1", "ignore_country", &M::ignore_country);
    r.static_field("main_menu_1", "mission_no", &M::mission_no);
    r.static_field("main_menu_1", "levels_in_mission", &M::levels_in_mission);
}

void register_companions(engine::Registry& r) {
    r.component<sprite_switch>("sprite_switch")
        .field("image_1", &sprite_switch::image_1)
        .field("image_2", &sprite_switch::image_2)
        .field("shows_music", &sprite_switch::shows_music)
        .op(msg::sprite_swap, &sprite_switch::sprite_swap)
        .op(msg::sprite_swap2, &sprite_switch::sprite_swap2);
    r.component<sensitivity_value>("sensitivity_value")
        .field("sen_slider", &sensitivity_value::sen_slider)
        .op(msg::set_value, &sensitivity_value::set_value)
        .op(msg::on_slider_change, &sensitivity_value::on_slider_change);
    r.component<level_selection_locking>("level_selection_locking")
        .field("mission_selected", &level_selection_locking::mission_selected)
        .field("levels_unlocked", &level_selection_locking::levels_unlocked)
        .field("unlocked_levels", &level_selection_locking::unlocked_levels)
        .field("locked_levels", &level_selection_locking::locked_levels);
    r.component<mission_sel_locking>("mission_sel_locking")
        .field("levels_unlocked", &mission_sel_locking::levels_unlocked)
        .field("mission_locked", &mission_sel_locking::mission_locked)
        .field("mission_unlocked", &mission_sel_locking::mission_unlocked);
    r.static_field("mission_sel_locking", "levels_in_mission",
                   &mission_sel_locking::levels_in_mission);
    using S = levelSelection_Scroll;
    r.component<S>("levelSelection_Scroll")
        .field("mid_coll", &S::mid_coll)
        .field("unlocked", &S::unlocked)
        .field("panel", &S::panel)
        .field("bttn", &S::bttn)
        .field("center", &S::center)
        .field("dragging", &S::dragging)
        .field("unlocked_level_number", &S::unlocked_level_number)
        .field("coll_size_x", &S::coll_size_x)
        .field("coll_size_y", &S::coll_size_y)
        .field("speed", &S::speed)
        .field("start", &S::start_scroll)
        .op(msg::StartDrag, &S::StartDrag)
        .op(msg::EndDrag, &S::EndDrag)
        .op(msg::LerpToBttn, &S::LerpToBttn);
    r.component<scroll_box>("scroll_box").field("size", &scroll_box::size);
    r.component<self_button>("self_button")
        .field("target", &self_button::target)
        .field("operation", &self_button::operation)
        .op(msg::send_self, &self_button::send_self);
    r.component<click_sink>("click_sink").op(msg::swallow, &click_sink::swallow);
    r.component<menu_keys>("menu_keys").field("menu", &menu_keys::menu);
    r.component<backdrop_turn>("backdrop_turn")
        .field("degrees_per_second", &backdrop_turn::degrees_per_second);
    using D = desktop_settings_panel;
    r.component<D>("desktop_settings_panel")
        .field("fullscreen_label", &D::fullscreen_label)
        .field("window_label", &D::window_label)
        .field("vsync_label", &D::vsync_label)
        .field("fov_label", &D::fov_label)
        .field("invert_label", &D::invert_label)
        .field("captions_label", &D::captions_label)
        .field("volume_slider", &D::volume_slider)
        .op(msg::toggle_fullscreen, &D::toggle_fullscreen)
        .op(msg::next_window_size, &D::next_window_size)
        .op(msg::toggle_vsync, &D::toggle_vsync)
        .op(msg::fov_up, &D::fov_up)
        .op(msg::fov_down, &D::fov_down)
        .op(msg::toggle_invert_look, &D::toggle_invert_look)
        .op(msg::toggle_captions, &D::toggle_captions)
        .op(msg::set_master_volume, &D::set_master_volume);
}

}  // namespace

void register_menus_types(engine::Registry& r) {
    on_play_state_reset(&reset_menu_statics);
    r.component<loading_text>("loading_text")
        .field("loading_string", &loading_text::loading_string)
        .field("objs", &loading_text::objs)
        .field("percentage_loaded", &loading_text::percentage_loaded)
        .field("loading_bar", &loading_text::loading_bar)
        .field("changer", &loading_text::changer)
        .field("looper", &loading_text::looper)
        .field("loaded", &loading_text::loaded)
        .field("next_pressed", &loading_text::next_pressed)
        .field("counter", &loading_text::counter)
        .op(msg::start_loading, &loading_text::start_loading)
        .op(msg::start_loading_loaded, &loading_text::start_loading_loaded)
        .op(msg::onlick_next_pressed, &loading_text::onlick_next_pressed);
    r.component<level_button>("level_button")
        .field("level", &level_button::level)
        .field("loading_obj", &level_button::loading_obj)
        .op(msg::pressed, &level_button::pressed);
    register_startup(r);
    register_main_menu(r);
    register_companions(r);
}

}  // namespace game
