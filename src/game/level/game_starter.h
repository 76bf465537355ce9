// The level set-up. When the level scene loads it settles the level number,
// creates that level's environment and its first soldiers, and freezes the
// world (time scale 0) behind the start panel. The start button
// (start_the_game) unfreezes it, sets the play mode to running, starts the
// tutorial and the short delay before the player may fire.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace game {

class game_starter : public engine::Component {
public:
    int level_no = 0;                                 ///< this level (the shared number after correction)
    bool is_game_started = false;                     ///< the freeze has been applied
    engine::ObjectRef gui_script;                     ///< the interface object ("ingamegui")
    engine::ObjectRef ads_obj;                        ///< the ads object ("ads_obj"), if any
    bool once_called = false;                         ///< play has started
    bool play_it_is = false;                          ///< test scene: no set-up at all
    std::vector<engine::TemplateRef> prefabs_enemy_objs;  ///< soldier templates by template number
    std::vector<engine::TemplateRef> env_array;       ///< environments by level number (entry 0 unused)
    std::vector<engine::ObjectRef> env_array_pos;     ///< where each environment goes, by level number
    engine::ObjectRef level_show_text;                ///< label showing the level number
    engine::ObjectRef start_panel;                    ///< the panel with the start button
    std::vector<engine::ObjectRef> start_objs;        ///< hidden until play starts (empty entries allowed)

    /// Creates the environment and the first soldiers.
    void awake() override;
    /// Freezes the world the first time.
    void on_enable() override;
    /// Start panel, level label, level-start advertisement and banner.
    void start() override;

    /// The start button: unfreezes the level, once.
    void start_the_game();
    void Show_Banner();
    void Hide_Banner();
    void show_ads() {}

    /// Settles the shared level number (0 or beyond the environments made
    /// becomes 1) once per set-up; returns it. Does nothing for a test scene.
    int correct_level_no();
    /// The shared level number after the set-up in the scene (if any) has
    /// corrected it; components created before the set-up call this.
    static int corrected_level_no();

private:
    void place_first_soldiers(const std::vector<int>& elements, const std::vector<engine::ObjectRef>& points);
    bool level_corrected_ = false;
};

}  // namespace game
