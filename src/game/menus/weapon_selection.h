// The weapon shop, between the level list and the level: it shows one weapon
// at a time (pages through them), buys a locked weapon, and on leaving writes
// the weapon shown, with its upgrade levels, into game_data for the level.
// Buttons that a locked weapon's view must not offer (next, play) sit in the
// views' unlocked parts, so a locked weapon never reaches a level.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class weapon_selection : public engine::Component {
  public:
    int total_weapons = 2;  ///< highest weapon number paging reaches
    int current_weapon = 1;
    static inline bool is_weapon_selection = false;  ///< never set; read by test_weapon_selection
    std::vector<engine::ObjectRef> guns;             ///< views by weapon number; entry 0 unused
    engine::ObjectRef not_enough_coinobj;  ///< shown when a weapon costs too much (optional)
    engine::ObjectRef level_sel_panel;
    engine::ObjectRef store_panel;
    engine::ObjectRef loading_panel;
    int rpg_indexer = 5;  ///< the rocket launcher, unlocked from the start

    void awake() override;
    void on_enable() override;

    /// Every coin display in the scene reads the balance again.
    void show_total_coins();
    /// Shows the selected weapon's view only.
    void activate_weapon();
    /// The shown weapon and its three upgrade levels into game_data.
    void set_game_data_values();
    /// `weapon` and its three stored upgrade levels into game_data (also for a
    /// level entered from the item shop without passing the weapon shop).
    static void carry_weapon(engine::Engine& engine, int weapon);
    void disable_all();

    void next_weapon_btn_click();
    void prev_weapon_btn_click();
    /// Buys the shown weapon for the price `coins_req` shows.
    void buy_weapon(engine::GameObject* coins_req);
    void next_pressed();
    void back_pressed();
    void rate_us_pressed();
    void play_btn_pressed();

  private:
    void show_view(int n, bool on);
    void click();
};

}  // namespace game
