// The scene messages that the menus answer, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include <string>

#include "platform/core/message.h"

namespace engine {
class GameObject;
}

namespace game::msg {

// ---- The loading screen (loading_text) and the old plain level list ----
inline const engine::Message<> onlick_next_pressed{"onlick_next_pressed"};    // loading_text
inline const engine::Message<std::string> start_loading{"start_loading"};     // loading_text
inline const engine::Message<> start_loading_loaded{"start_loading_loaded"};  // loading_text

// ---- The start-up scene (preloadingscene) ----
inline const engine::Message<int> yes_consent{"yes_consent"};  // preloadingscene
inline const engine::Message<> now_start{"now_start"};         // preloadingscene

// ---- The main menu (main_menu_1); it also answers close_main_menu_pressed and
// share_game and fb_link, declared with the in-level interface (game/ui/ui_messages.h) ----
inline const engine::Message<> play_btn_presssed{"play_btn_presssed"};
inline const engine::Message<int> level_btn_pressed{"level_btn_pressed"};
inline const engine::Message<> back_of_level_selection_pressed{"back_of_level_selection_pressed"};
inline const engine::Message<> back_of_mission_pressed{"back_of_mission_pressed"};
inline const engine::Message<> setting_btn_pressed{"setting_btn_pressed"};
inline const engine::Message<> back_of_setting_pressed{"back_of_setting_pressed"};
inline const engine::Message<> store_button_pressed{"store_button_pressed"};
inline const engine::Message<> store_panel_back{"store_panel_back"};
inline const engine::Message<> open_store_panel{"open_store_panel"};
inline const engine::Message<> exit{"exit"};
inline const engine::Message<> close_exit_prompt{"close_exit_prompt"};
inline const engine::Message<engine::GameObject*> music_clicked{"music_clicked"};
inline const engine::Message<engine::GameObject*> sound_clicked{"sound_clicked"};
inline const engine::Message<> music_on_clicked{"music_on_clicked"};
inline const engine::Message<> music_off_clicked{"music_off_clicked"};
inline const engine::Message<> sound_on_clicked{"sound_on_clicked"};
inline const engine::Message<> sound_off_clicked{"sound_off_clicked"};
inline const engine::Message<int> language_selection_panel{"language_selection_panel"};
inline const engine::Message<> language_change{"language_change"};
inline const engine::Message<> rate_us_btn_pressed{"rate_us_btn_pressed"};
inline const engine::Message<> more_game_pressed{"more_game_pressed"};
inline const engine::Message<> open_more_games1{"open_more_games1"};
inline const engine::Message<> privacy_btn{"privacy_btn"};
inline const engine::Message<> Show_Banner{"Show_Banner"};
inline const engine::Message<> Hide_Banner{"Hide_Banner"};
inline const engine::Message<> back_of_shop_pressed{"back_of_shop_pressed"};

// ---- The main menu's companions ----
inline const engine::Message<> sprite_swap{"sprite_swap"};                 // sprite_switch
inline const engine::Message<> sprite_swap2{"sprite_swap2"};               // sprite_switch
inline const engine::Message<> set_value{"set_value"};                     // sensitivity_value
inline const engine::Message<float> on_slider_change{"on_slider_change"};  // sensitivity_value
inline const engine::Message<> StartDrag{"StartDrag"};                     // levelSelection_Scroll
inline const engine::Message<> EndDrag{"EndDrag"};                         // levelSelection_Scroll
inline const engine::Message<float> LerpToBttn{"LerpToBttn"};              // levelSelection_Scroll
inline const engine::Message<> send_self{"send_self"};                     // self_button
inline const engine::Message<> swallow{"swallow"};                         // click_sink

// ---- The desktop settings (desktop_settings_panel) ----
inline const engine::Message<> toggle_fullscreen{"toggle_fullscreen"};
inline const engine::Message<> next_window_size{"next_window_size"};
inline const engine::Message<> toggle_vsync{"toggle_vsync"};
inline const engine::Message<> fov_up{"fov_up"};
inline const engine::Message<> fov_down{"fov_down"};
inline const engine::Message<> toggle_invert_look{"toggle_invert_look"};
inline const engine::Message<> toggle_captions{"toggle_captions"};
inline const engine::Message<float> set_master_volume{"set_master_volume"};

// ---- The weapon shop (weapon_selection, guns, inventory) and the item shop
// (store_selection); they also answer back_pressed, set_prev_panel and
// rate_us_pressed (game/ui/ui_messages.h) and play_btn_pressed (game/audio) ----
inline const engine::Message<> show_total_coins{"show_total_coins"};
inline const engine::Message<> next_weapon_btn_click{"next_weapon_btn_click"};
inline const engine::Message<> prev_weapon_btn_click{"prev_weapon_btn_click"};
inline const engine::Message<engine::GameObject*> buy_weapon{"buy_weapon"};
inline const engine::Message<> next_pressed{"next_pressed"};
inline const engine::Message<> activate_weapon{"activate_weapon"};
inline const engine::Message<> set_game_data_values{"set_game_data_values"};
inline const engine::Message<> upgrade_pressed{"upgrade_pressed"};  // inventory
inline const engine::Message<> fill_bar{"fill_bar"};                // inventory
inline const engine::Message<> activate_blips{"activate_blips"};    // inventory
inline const engine::Message<> activate_lock_unlock{"activate_lock_unlock"};  // guns
inline const engine::Message<engine::GameObject*> set_prev_1_panel{"set_prev_1_panel"};
inline const engine::Message<engine::GameObject*> prev_panel_store{"prev_panel_store"};
inline const engine::Message<engine::GameObject*> prev_panel_1_store{"prev_panel_1_store"};
inline const engine::Message<int> button_item_clicked{"button_item_clicked"};
inline const engine::Message<int> open_store_panel_no{"open_store_panel_no"};
inline const engine::Message<engine::GameObject*> buy_medic_pack{"buy_medic_pack"};
inline const engine::Message<engine::GameObject*> buy_air_strike_pack{"buy_air_strike_pack"};
inline const engine::Message<engine::GameObject*> buy_rocket_pack{"buy_rocket_pack"};
inline const engine::Message<> back_simple{"back_simple"};
inline const engine::Message<> header_off{"header_off"};
inline const engine::Message<> get_count_of_items{"get_count_of_items"};
inline const engine::Message<> select_weapon_selection{"select_weapon_selection"};  // test_weapon_selection

}  // namespace game::msg
