// The player's health, kept as damage taken (health = 100 - damage). Each
// accepted hit flashes a red overlay and opens a short protection window in
// which light hits are refused; the window shrinks as the levels advance. At
// 100 damage the player dies and the level ends in failure. A bird attack
// kills through a short scripted sequence, and the first hit the player lands
// on a soldier alarms every soldier in the level.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/value.h"

namespace game {

class player_damage_controller : public engine::Component {
  public:
    /// Hits at or above this land even inside the protection window.
    static constexpr float kHeavyHit = 12.0f;

    /// Damage taken; health = 100 - overall_damage.
    float overall_damage = 0.0f;
    /// Hits are accepted (false during the protection window).
    bool can_damage = true;
    /// The player has died; no further hits are accepted.
    bool is_player_dead = false;
    /// Colour of the damage overlay, read on the first frame.
    float r = 1.0f, g = 0.0f, b = 0.0f;
    /// The object tagged "ingamegui" (interface and level-end arbiter).
    engine::ObjectRef gui_obj;
    /// Copy of the level number.
    int level_no = 1;
    /// Length of the protection window, seconds.
    float healed_time = 1.15f;
    /// The full-screen damage flash (an object with a screen texture).
    engine::ObjectRef damage_shower_texture;
    /// Screen-crack overlay shown when a bird kills the player.
    engine::ObjectRef scraths;
    /// The in-play interface panel, hidden when a bird kills the player.
    engine::ObjectRef ingame_panel;
    /// Lifeless body created at the start point.
    engine::TemplateRef ragdol_player;
    /// The soldiers have been alarmed.
    bool flag_alarmed = false;

    void start() override;
    void update() override;

    /// An enemy hit of `current_damage` points.
    void make_damage(float current_damage);
    /// The bird attack: cracks, body at the start point, then a deadly hit.
    void kill_the_player();
    /// Heals fully (damage back to 0) and reports it.
    void use_medic_kit();
    /// Once per level: sends "start_shooting" to every living soldier.
    void alarm_enemies();

    /// The protection window for a level, seconds: 1.15 on level 1, 0.3 from level 18.
    static float protection_window(int level);

  private:
    void report_health();
    void reset_overlay();
    void set_overlay_enabled(bool on);
    engine::Routine protection();
    engine::Routine bird_death();

    engine::RoutineHandle protection_;
    float overlay_alpha_ = 1.0f;
};

}  // namespace game
