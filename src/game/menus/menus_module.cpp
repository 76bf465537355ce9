// Registration of the menu types; see menus_module.h.
#include "game/menus/menus_module.h"

#include "game/core/play_state.h"
#include "game/audio/audio_messages.h"
#include "game/menus/desktop_settings_panel.h"
#include "game/menus/guns.h"
#include "game/menus/inventory.h"
#include "game/menus/purchase_meta.h"
#include "game/menus/store_selection.h"
#include "game/menus/test_weapon_selection.h"
#include "game/menus/weapon_selection.h"
#include "game/menus/fake_loading.h"
#include "game/menus/levelSelection_Scroll.h"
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

// Ties the names of the menu components, their fields and their messages to the C++ members behind
// them. register_menus_types is the way in: it hands over the reset of the menu statics, registers
// the loading screen itself and then calls one helper for each group of types. A field is bound by
// a string and an operation by a message object, so a member can be renamed in C++ while its
// registered name stays. The statics are registered apart from the components, because they belong
// to no single object.
void reset_menu_statics() {
    // These values repeat the initialisers in the class declarations; change both together, or a
    // reset will give a different state from a fresh program start.
    main_menu_1::mission_no = 0;
    main_menu_1::levels_in_mission = 30;
    // A separate variable from main_menu_1::levels_in_mission, although both start at 30.
    // Resetting one does not touch the other, so each needs its own line.
    mission_sel_locking::levels_in_mission = 30;
    weapon_selection::is_weapon_selection = false;
}

// Registers the start-up scene's own component and the timed loading that refers to it.
void register_startup(engine::Registry& r) {
    using P = preloadingscene;
    // start_loading is the same message that loading_text answers, so the object it is sent to
    // decides which of the two runs.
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
    // Has fields but no operation, so no message is bound to it here.
    r.component<fake_loading>("fake_loading")
        .field("timeToLoad", &fake_loading::timeToLoad)
        .field("buttonToLoad", &fake_loading::buttonToLoad)
        .field("canRun", &fake_loading::canRun)
        .field("originalTime", &fake_loading::originalTime)
        .field("preloadingscene_script", &fake_loading::preloadingscene_script);
}

// Registers the menu controller. Its operations come from several message headers: most from
// menu_messages.h, but close_main_menu_pressed, share_game and fb_link from the in-level
// interface's header, so that both can answer the same message.
void register_main_menu(engine::Registry& r) {
    using M = main_menu_1;
    // Some of these fields are only starting values: main_menu_1::start overwrites both mute flags
    // and ads_obj, and levels_unlocked too when there is a store. Show_Banner has to stay in the
    // list because start requests it by name. exit_prompt_shown is left out, as menu_keys calls it
    // directly.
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
    // ignore_country is a reference, so taking its address gives that of
    // play_state.ignore_country. The registered static and play_state are therefore one variable,
    // and it is not among the statics that reset_menu_statics restores.
    r.static_field("main_menu_1", "ignore_country", &M::ignore_country);
    // Read by level_selection_locking::on_enable to choose the mission, so a new value shows in
    // the level list the next time the list is enabled.
    r.static_field("main_menu_1", "mission_no", &M::mission_no);
    // The count handed to the value displays through MenuInfo. The locking components do not read
    // it; they have their own, registered under mission_sel_locking.
    r.static_field("main_menu_1", "levels_in_mission", &M::levels_in_mission);
}

// Registers the smaller components around the main menu: button looks, level list, keyboard,
// backdrop and desktop settings.
void register_companions(engine::Registry& r) {
    // One component answers both swap messages: main_menu_1::music_clicked sends sprite_swap to
    // its button and sound_clicked sends sprite_swap2.
    r.component<sprite_switch>("sprite_switch")
        .field("image_1", &sprite_switch::image_1)
        .field("image_2", &sprite_switch::image_2)
        .field("shows_music", &sprite_switch::shows_music)
        .op(msg::sprite_swap, &sprite_switch::sprite_swap)
        .op(msg::sprite_swap2, &sprite_switch::sprite_swap2);
    // on_slider_change carries the float of the slider, while set_value carries nothing.
    r.component<sensitivity_value>("sensitivity_value")
        .field("sen_slider", &sensitivity_value::sen_slider)
        .op(msg::set_value, &sensitivity_value::set_value)
        .op(msg::on_slider_change, &sensitivity_value::on_slider_change);
    // The two lists are indexed by level number from 1, so thirty buttons need 31 entries, with
    // entry 0 left unused. levels_unlocked is read again from the store at each enable, so a value
    // set through this field does not last.
    r.component<level_selection_locking>("level_selection_locking")
        .field("mission_selected", &level_selection_locking::mission_selected)
        .field("levels_unlocked", &level_selection_locking::levels_unlocked)
        .field("unlocked_levels", &level_selection_locking::unlocked_levels)
        .field("locked_levels", &level_selection_locking::locked_levels);
    // Here the lists are indexed from 0, unlike those of the level buttons: three missions take
    // entries 0 to 2. levels_unlocked is again replaced at each enable.
    r.component<mission_sel_locking>("mission_sel_locking")
        .field("levels_unlocked", &mission_sel_locking::levels_unlocked)
        .field("mission_locked", &mission_sel_locking::mission_locked)
        .field("mission_unlocked", &mission_sel_locking::mission_unlocked);
    // One count for both locking components: the level list uses it as its number of buttons and
    // as the divisor, and the mission buttons use it as the divisor. Changing it moves both at
    // once, from their next enable.
    r.static_field("mission_sel_locking", "levels_in_mission",
                   &mission_sel_locking::levels_in_mission);
    using S = levelSelection_Scroll;
    // The field named "start" is bound to the member start_scroll. The two names differ, so keep
    // the string as it is when the member changes.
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
    // Registered with its size alone; it has no operation.
    r.component<scroll_box>("scroll_box").field("size", &scroll_box::size);
    // send_self takes no argument; the target, the operation and its argument are registered as
    // fields instead, so each button can be set up by data.
    r.component<self_button>("self_button")
        .field("target", &self_button::target)
        .field("operation", &self_button::operation)
        .field("argument", &self_button::argument)
        .op(msg::send_self, &self_button::send_self);
    // swallow has an empty body but still has to be registered, so that a click sent to the card
    // finds an operation to answer it.
    r.component<click_sink>("click_sink").op(msg::swallow, &click_sink::swallow);
    // Without menu set, Esc does nothing, because escape_pressed returns at once. That method is
    // not registered, as update calls it directly.
    r.component<menu_keys>("menu_keys").field("menu", &menu_keys::menu);
    // Measured in real time: at the default of 3 degrees per second a full turn takes 360 / 3 =
    // 120 seconds. A negative value turns the other way.
    r.component<backdrop_turn>("backdrop_turn")
        .field("degrees_per_second", &backdrop_turn::degrees_per_second);
    using D = desktop_settings_panel;
    // The toggles and steps carry no argument, so the panel has to work out the new value from the
    // current one. set_master_volume is the exception and carries the new value as a float.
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

// Registers the weapon shop with its guns and upgrades, and the item shop with its price labels.
void register_shops(engine::Registry& r) {
    using W = weapon_selection;
    // back_pressed and play_btn_pressed are also bound to store_selection below. The messages are
    // shared, so each must go to the object of the shop it is meant for.
    r.component<W>("weapon_selection")
        .field("total_weapons", &W::total_weapons)
        .field("current_weapon", &W::current_weapon)
        .field("guns", &W::guns)
        .field("not_enough_coinobj", &W::not_enough_coinobj)
        .field("level_sel_panel", &W::level_sel_panel)
        .field("store_panel", &W::store_panel)
        .field("loading_panel", &W::loading_panel)
        .field("rpg_indexer", &W::rpg_indexer)
        .op(msg::show_total_coins, &W::show_total_coins)
        .op(msg::activate_weapon, &W::activate_weapon)
        .op(msg::set_game_data_values, &W::set_game_data_values)
        .op(msg::next_weapon_btn_click, &W::next_weapon_btn_click)
        .op(msg::prev_weapon_btn_click, &W::prev_weapon_btn_click)
        .op(msg::buy_weapon, &W::buy_weapon)
        .op(msg::next_pressed, &W::next_pressed)
        .op(msg::back_pressed, &W::back_pressed)
        .op(msg::rate_us_pressed, &W::rate_us_pressed)
        .op(msg::play_btn_pressed, &W::play_btn_pressed);
    // A static, so it outlives the shop's object; reset_menu_statics sets it back to false.
    r.static_field("weapon_selection", "is_weapon_selection", &W::is_weapon_selection);
    // this_weapon_no is a field, so the same component can stand for a different weapon on each
    // object.
    r.component<guns>("guns")
        .field("this_weapon_no", &guns::this_weapon_no)
        .field("locked_obj", &guns::locked_obj)
        .field("unlocked_obj", &guns::unlocked_obj)
        .field("model", &guns::model)
        .field("weapon_string", &guns::weapon_string)
        .op(msg::activate_lock_unlock, &guns::activate_lock_unlock);
    using I = inventory;
    // upgrade_pressed carries no argument, so the weapon and the upgrade it acts on have to come
    // from the component itself, unlike buy_weapon, which is sent with an object.
    r.component<I>("inventory")
        .field("inventory_name", &I::inventory_name)
        .field("weapon_number", &I::weapon_number)
        .field("initial_value", &I::initial_value)
        .field("final_value", &I::final_value)
        .field("upgrade_price_text", &I::upgrade_price_text)
        .field("upgrade_btn", &I::upgrade_btn)
        .field("not_enough_coinobj", &I::not_enough_coinobj)
        .field("blips", &I::blips)
        .field("upgrade_prices", &I::upgrade_prices)
        .field("bar_image", &I::bar_image)
        .field("weapon_name", &I::weapon_name)
        .field("next_invent_no", &I::next_invent_no)
        .op(msg::fill_bar, &I::fill_bar)
        .op(msg::activate_blips, &I::activate_blips)
        .op(msg::upgrade_pressed, &I::upgrade_pressed);
    // The scene names are fields, so the scenes before and after can be changed without touching
    // code.
    r.component<test_weapon_selection>("test_weapon_selection")
        .field("weapon_sel_menu", &test_weapon_selection::weapon_sel_menu)
        .field("prev_scene_name", &test_weapon_selection::prev_scene_name)
        .field("next_scene_name", &test_weapon_selection::next_scene_name)
        .op(msg::select_weapon_selection, &test_weapon_selection::select_weapon_selection);
    using S = store_selection;
    // main_menu_1::open_store_panel enables its store object and then sends set_prev_panel with a
    // null object, so this operation has to accept null. The message reaches this component only
    // if it sits on the object that the menu's store field refers to.
    r.component<S>("store_selection")
        .field("loading_panel", &S::loading_panel)
        .field("header_panel", &S::header_panel)
        .field("is_game_play", &S::is_game_play)
        .field("total_coins", &S::total_coins)
        .field("total_medi_pack", &S::total_medi_pack)
        .field("total_air_strike_pack", &S::total_air_strike_pack)
        .field("total_rocket_pack", &S::total_rocket_pack)
        .field("prev_panel", &S::prev_panel)
        .field("prev_panel_1", &S::prev_panel_1)
        .field("store_item", &S::store_item)
        .field("store_item_button", &S::store_item_button)
        .field("panel_to_activate", &S::panel_to_activate)
        .field("not_enough_coinobj", &S::not_enough_coinobj)
        .op(msg::set_prev_panel, &S::set_prev_panel)
        .op(msg::set_prev_1_panel, &S::set_prev_1_panel)
        .op(msg::prev_panel_store, &S::prev_panel_store)
        .op(msg::prev_panel_1_store, &S::prev_panel_1_store)
        .op(msg::button_item_clicked, &S::button_item_clicked)
        .op(msg::open_store_panel_no, &S::open_store_panel_no)
        .op(msg::buy_medic_pack, &S::buy_medic_pack)
        .op(msg::buy_air_strike_pack, &S::buy_air_strike_pack)
        .op(msg::buy_rocket_pack, &S::buy_rocket_pack)
        .op(msg::play_btn_pressed, &S::play_btn_pressed)
        .op(msg::back_pressed, &S::back_pressed)
        .op(msg::back_simple, &S::back_simple)
        .op(msg::header_off, &S::header_off)
        .op(msg::get_count_of_items, &S::get_count_of_items);
    // Fields only: the label, the number of items and the price are bound as data, and no message
    // is.
    r.component<purchase_meta>("purchase_meta")
        .field("text_label", &purchase_meta::text_label)
        .field("number_of_items", &purchase_meta::number_of_items)
        .field("price", &purchase_meta::price);
}

}  // namespace

// The one entry point of this module. A new type takes effect only when it is added here or to a
// helper that is called here.
void register_menus_types(engine::Registry& r) {
    // The statics belong to no component, so loading a scene does not restore them. With this hook
    // they go back to their starting values together with the play state.
    on_play_state_reset(&reset_menu_statics);
    // loaded is cleared at each enable and counter at start, so values set for them through these
    // fields do not last. The shaped texts are private and not registered, because on_enable
    // builds them from the chosen language and the two text lists. start_loading takes the scene's
    // name as a string, which is what main_menu_1::level_btn_pressed sends.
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
        .field("completed_text", &loading_text::completed_text)
        .field("done_text", &loading_text::done_text)
        .op(msg::start_loading, &loading_text::start_loading)
        .op(msg::start_loading_loaded, &loading_text::start_loading_loaded)
        .op(msg::onlick_next_pressed, &loading_text::onlick_next_pressed);
    // The helpers do not use one another's results; the grouping only keeps related types
    // together.
    register_startup(r);
    register_main_menu(r);
    register_companions(r);
    register_shops(r);
}

}  // namespace game
