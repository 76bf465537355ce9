// The scene messages that the in-level interface answers, declared once with
// their argument's type. Senders in any module include this leaf header and
// send through these declarations; the answering operations register under them.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/ads/ads_messages.h"  // the requests to the ads object
#include "platform/core/message.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::msg {

inline const engine::Message<> air_strike_pressed{"air_strike_pressed"};  // InGameGUI
inline const engine::Message<> back_pressed{"back_pressed"};  // the shops (weapon_selection, store_selection)
inline const engine::Message<> buy_button_pressed{"buy_button_pressed"};  // InGameGUI
inline const engine::Message<> calculate_scores{"calculate_scores"};  // InGameGUI
inline const engine::Message<> check_for_rockets{"check_for_rockets"};  // InGameGUI
inline const engine::Message<> check_is_heyzap_avail{"check_is_heyzap_avail"};  // InGameGUI
inline const engine::Message<> close_ingame_pressed{"close_ingame_pressed"};  // rate_us_panel
inline const engine::Message<> close_main_menu_pressed{"close_main_menu_pressed"};  // rate_us_panel
inline const engine::Message<> disable{"disable"};  // diable_after
inline const engine::Message<> fb_link{"fb_link"};  // InGameGUI
inline const engine::Message<bool> game_is_ended{"game_is_ended"};  // InGameGUI
inline const engine::Message<int> health_changes{"health_changes"};  // InGameGUI
// [air strikes, medical kits, shields]
inline const engine::Message<std::vector<int>> set_items_gui_values{"set_items_gui_values"};  // InGameGUI
inline const engine::Message<glm::vec3> show_hit_from{"show_hit_from"};  // damage_direction (the shooter's position)
inline const engine::Message<> home_btn_pressed{"home_btn_pressed"};  // InGameGUI
inline const engine::Message<> make_game_end_mode{"make_game_end_mode"};  // InGameGUI
inline const engine::Message<> medi_kit_pressed{"medi_kit_pressed"};  // InGameGUI
inline const engine::Message<> next_button_pressed{"next_button_pressed"};  // InGameGUI
inline const engine::Message<> ok_pressed_doubled{"ok_pressed_doubled"};  // InGameGUI
inline const engine::Message<> ok_pressed_share_added_coins{"ok_pressed_share_added_coins"};  // InGameGUI
inline const engine::Message<> open_more_games{"open_more_games"};  // InGameGUI
inline const engine::Message<> paused_btn_pressed{"paused_btn_pressed"};  // InGameGUI
inline const engine::Message<> permit_to_fire{"permit_to_fire"};  // InGameGUI
inline const engine::Message<> rate_us_ingame_pressed{"rate_us_ingame_pressed"};  // rate_us_panel
inline const engine::Message<> rate_us_pressed{"rate_us_pressed"};  // InGameGUI, rate_us_panel
inline const engine::Message<> refresh_values{"refresh_values"};  // InGameGUI
inline const engine::Message<> restart_btn_pressed{"restart_btn_pressed"};  // InGameGUI
inline const engine::Message<> resume_pressed{"resume_pressed"};  // InGameGUI
inline const engine::Message<> reward_video_add_coins{"reward_video_add_coins"};  // InGameGUI
inline const engine::Message<int> set_added_text{"set_added_text"};  // on_enable_text
inline const engine::Message<engine::GameObject*> set_prev_panel{"set_prev_panel"};  // store_selection
inline const engine::Message<int> set_text{"set_text"};  // on_enable_anim
inline const engine::Message<int> set_weapon_number{"set_weapon_number"};  // InGameGUI
inline const engine::Message<> share_add_coins{"share_add_coins"};  // InGameGUI
inline const engine::Message<> share_close_btn{"share_close_btn"};  // InGameGUI
inline const engine::Message<> share_close_ingame_pressed{"share_close_ingame_pressed"};  // share_panel
inline const engine::Message<> share_game{"share_game"};  // InGameGUI
inline const engine::Message<> share_us_ingame_pressed{"share_us_ingame_pressed"};  // share_panel
inline const engine::Message<> show{"show"};  // show_values
inline const engine::Message<> simple_share{"simple_share"};  // InGameGUI
inline const engine::Message<> start_play{"start_play"};  // InGameGUI
inline const engine::Message<> switch_gun{"switch_gun"};  // InGameGUI
inline const engine::Message<int> update_rocket_count_left{"update_rocket_count_left"};  // InGameGUI
inline const engine::Message<> update_soldier_killed{"update_soldier_killed"};  // InGameGUI


}  // namespace game::msg
