// The item shop: packs of medical kits, air strikes and rockets in tabs, for
// coins. The same panel serves the menu (after the weapon shop; play starts the
// level) and the level (opened by the HUD; the game stands still while it
// shows; back and play return to the panel that opened it, play restarts a
// level that has ended).
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class store_selection : public engine::Component {
  public:
    engine::ObjectRef loading_panel;
    engine::ObjectRef header_panel;
    bool is_game_play = false;
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    int total_rocket_pack = 0;
    engine::ObjectRef prev_panel;
    engine::ObjectRef prev_panel_1;
    std::vector<engine::ObjectRef> store_item;         ///< tab panels
    std::vector<engine::ObjectRef> store_item_button;  ///< tab buttons' selected looks
    int panel_to_activate = 0;
    engine::ObjectRef not_enough_coinobj;  ///< shown when a pack costs too much (optional)

    void on_enable() override;
    void on_disable() override;
    void start() override;

    void set_prev_panel(engine::GameObject* panel);
    void set_prev_1_panel(engine::GameObject* panel);
    void prev_panel_store(engine::GameObject* panel);
    void prev_panel_1_store(engine::GameObject* panel);
    void button_item_clicked(int no);
    void open_store_panel_no(int no);
    void buy_medic_pack(engine::GameObject* pack);
    void buy_air_strike_pack(engine::GameObject* pack);
    void buy_rocket_pack(engine::GameObject* pack);
    void play_btn_pressed();
    void back_pressed();
    void back_simple();
    void header_off();
    void get_count_of_items();

  private:
    void show_only_tab(int n);
    /// Pays for `pack` and adds its items to `count`, stored under `key`; false when it cannot.
    bool buy(engine::GameObject* pack, int& count, std::string_view key);
    void hide();
    bool place_known_ = false;
};

}  // namespace game
