// The main menu's controller: it picks the first panel (the first-start
// language choice, the main panel, or the level list after "next level"),
// switches between the panels on the buttons, keeps the music and sound
// switches, opens the links and quits. The level buttons enter their level
// through the weapon shop and the loading screen.
#pragma once

#include "game/core/play_state.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class main_menu_1 : public engine::Component {
  public:
    // ---- Process-wide ----
    static inline bool& ignore_country = play_state.ignore_country;  ///< switches the country gate off (set by the start-up scene)
    static inline int mission_no = 0;          ///< the mission the level list shows
    static inline int levels_in_mission = 30;  ///< levels per mission (the value displays read it)

    engine::ObjectRef languages_panel;
    bool isMusicMute = false;
    bool isSoundMute = false;
    engine::ObjectRef level_selection_panel;
    engine::ObjectRef setting_menu_panel;
    engine::ObjectRef main_menu_panel;
    engine::ObjectRef mission_selection_panel;
    engine::ObjectRef Weapon_Selection;  ///< the weapon shop's panel
    engine::ObjectRef adv_panel;
    engine::ObjectRef share_panel;  ///< the exit prompt
    engine::ObjectRef store;        ///< the item shop's panel
    engine::ObjectRef store_panel;
    engine::ObjectRef store_button;
    int level_no = 0;         ///< the last level chosen
    int levels_unlocked = 1;  ///< copy of "levels_unlocked"
    engine::ObjectRef ads_obj;
    engine::ObjectRef env_obj;      ///< the backdrop; shown on the first frame
    engine::ObjectRef loading_obj;  ///< the loading screen the level buttons go through

    void awake() override;
    void start() override;

    void play_btn_presssed();
    void level_btn_pressed(int level_no_pressed);
    void back_of_level_selection_pressed();
    void back_of_mission_pressed();
    void setting_btn_pressed();
    void back_of_setting_pressed();
    void store_button_pressed();
    void store_panel_back();
    void open_store_panel();
    /// Back from the shops' panels to the main panel.
    void back_of_shop_pressed();
    void exit();
    /// Closes the exit prompt (its "no" button and Esc).
    void close_exit_prompt();
    void close_main_menu_pressed();
    void music_clicked(engine::GameObject* button_clicked);
    void sound_clicked(engine::GameObject* sound_btnClicked);
    void music_on_clicked();
    void music_off_clicked();
    void sound_on_clicked();
    void sound_off_clicked();
    void language_selection_panel(int lang_id);
    void language_change();
    void rate_us_btn_pressed();
    void more_game_pressed();
    void open_more_games1();
    void fb_link();
    void privacy_btn();
    void share_game();
    void Show_Banner();
    void Hide_Banner();

    /// Whether the exit prompt shows (Esc opens and closes it).
    bool exit_prompt_shown() const;

  private:
    void click();
};

}  // namespace game
