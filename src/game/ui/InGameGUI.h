// The level's interface controller, on the object tagged "ingamegui". It shows
// the player's health, the kills, the stock of air strikes and medical kits and
// the rockets left; runs the pause panel and its buttons; and when the level
// ends it works out the coin reward, stores it with the unlocking of the next
// level and shows the victory or failure panel, with the rate and share prompts
// over it. It also owns the level's play mode, which enemies, enemy weapons and
// the look control read to know whether the fight is running.
#pragma once

#include "game/core/play_state.h"

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/value.h"

namespace game {

class store_item_controller;

class InGameGUI : public engine::Component {
public:
    static constexpr int mode_waiting = game::mode_waiting;
    static constexpr int mode_running = game::mode_running;
    static constexpr int mode_paused = game::mode_paused;
    static constexpr int mode_over = game::mode_over;

    // ---- Process-wide (kept in the play state, under the names scenes and the console know) ----
    /// Level ends in this run of the application; starts at 1, never reset.
    static inline int& rate_us_iterator = play_state.rate_us_iterator;
    /// Play mode: -1 waiting for start, 0 running, 1 paused, 2 over.
    static inline int& Mode = play_state.mode;
    /// The player's weapons may fire (set 0.3 s of game time after the start).
    static inline bool& can_fire = play_state.can_fire;

    // ---- Run-time state ----
    bool is_game_ended = false;   ///< the level end has been handled
    bool game_status = false;     ///< true = victory
    int soldier_killed = 0;       ///< copied from the level's counter at the end
    int infantry_units_killed = 0;  ///< armoured cars destroyed
    int heli_destroyed = 0;
    int total_coins = 0;          ///< reward as shown (after doubling and share bonuses)
    int player_health = 100;      ///< 0..100
    int level_no = 0;             ///< 1-based, copied on the first frame
    engine::ObjectRef player;     ///< tagged "Player"
    int total_air_strikes = 0;
    int total_shields = 0;
    int total_medic_packs = 0;
    engine::Ref<store_item_controller> store_controller;  ///< on the object tagged "store_item_controller"
    engine::ObjectRef ads_obj;    ///< tagged "ads_obj"; may be absent
    engine::ObjectRef adv_obj;    ///< optional advert panel shown at the level end
    int total_level_rockets = 0;  ///< the level's rocket allowance
    int rocket_remaining = 0;     ///< rockets left in a missile launcher
    int weapon_number_is = 0;     ///< weapon in hand, as last reported
    bool share_bonus_paid = false;  ///< the share bonus of this level end has been paid

    // ---- Set in the scene ----
    engine::ObjectRef loading_obj;
    engine::ObjectRef store_panel;
    engine::ObjectRef ingame_penel;
    engine::ObjectRef pause_panel;
    engine::ObjectRef level_success_panel;
    engine::ObjectRef level_fail_panel;
    engine::ObjectRef rate_us_panel;
    engine::ObjectRef scrath_panel;
    engine::ObjectRef share_us_panel;
    engine::ObjectRef doubled_panel;
    engine::ObjectRef share_added_coins;
    engine::ObjectRef double_coins_text;   ///< text labels from here on
    engine::ObjectRef air_strike_count;
    engine::ObjectRef medi_kit_count;
    engine::ObjectRef health_value_count;
    engine::ObjectRef enemies_killed_count;
    engine::ObjectRef game_end_total_coins;
    engine::ObjectRef game_end_enimies_killed_count;
    engine::ObjectRef out_of_rockets;
    engine::ObjectRef rocket_count_left;   ///< carries a text label
    std::string gunner_sprite;             ///< sprite names of the weapon switch icons
    engine::ObjectRef but;                 ///< the weapon switch button (its image)
    std::string rocket_sprite;

    /// Play mode 0, health 100; keeps the screen awake in landscape.
    void awake() override;
    /// Finds its partners, resets can_fire, shows health and kills.
    void start() override;

    // ---- Messages ----
    /// Level end (true = victory); handled once per scene.
    void game_is_ended(bool status);
    /// Health shown = 100 - overall_damage, not below 0.
    void health_changes(int overall_damage);
    void update_rocket_count_left(int rockets);
    void set_weapon_number(int number);
    /// Share bonus: 100 coins to the store and to the shown reward, once per
    /// level end (sharing again pays nothing).
    void share_add_coins();
    /// Re-reads the stock of consumables through the store controller.
    void refresh_values();
    /// Time scale 1 and reload of the current scene.
    void start_play();

    // ---- Direct calls ----
    void update_soldier_killed();
    void set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value);
    /// Message form: a list [air strikes, medical kits, shields].
    void set_items_gui_values_msg(engine::Value counts);
    /// Starts the 0.3 s (game time) delay after which can_fire is set.
    void permit_to_fire();
    /// Rewarded video watched: store the shown reward again and double it.
    void reward_video_add_coins();

    // ---- Scheduled and internal steps ----
    void calculate_scores();
    void make_game_end_mode();
    /// The rate and share prompts after a level end.
    void check_is_heyzap_avail();

    // ---- Buttons ----
    void paused_btn_pressed();
    void resume_pressed();
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_button_pressed();
    void buy_button_pressed();
    void air_strike_pressed();
    void medi_kit_pressed();
    void switch_gun();
    void rate_us_pressed();
    void share_game();
    void simple_share();
    void share_close_btn();
    void ok_pressed_doubled();
    void ok_pressed_share_added_coins();
    void open_more_games();
    void fb_link();
    void check_for_rockets();

private:
    /// The store controller while it lives; null without one.
    store_item_controller* store() const;
    engine::Routine permit_to_fire_routine();
    void send_banner_request();
    void send_interstitial_request();
    void open_shop_from_play();
    void click_sound();
    void show_coins();
    /// Every stored-count display in the scene shows the store afresh.
    void refresh_value_displays();
};

}  // namespace game
