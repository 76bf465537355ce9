// The level's stock of consumables (medical kits, air strikes, shields):
// mirrored to the HUD and to the settings store, it heals the player with a
// medical kit and launches an air strike.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class store_item_controller : public engine::Component {
  public:
    /// The object tagged "Player".
    engine::ObjectRef player;
    /// The HUD (InGameGUI) on the object tagged "ingamegui".
    engine::ObjectRef gui_script;
    /// Air strikes in stock (mirror of "air_strike_count").
    int air_strike_count = 0;
    /// Set on the first frame.
    bool can_bombar = false;
    /// Medical kits in stock (mirror of "medic_pack_count").
    int medic_pack_count = 0;
    /// Shields in stock (mirror of "shield_count").
    int shield_count = 0;
    /// The air-strike aircraft.
    engine::TemplateRef jet;

    void awake() override;
    void start() override;

    /// Reloads the three counts from the settings store and shows them.
    void calculate_variable_values();
    /// Shows the counts on the HUD (air strikes, medical kits, shields).
    void set_gui_values();
    /// Sends the aircraft, when one is in stock, and uses it up.
    void bombard_enemies();
    /// Takes one air strike from the stock (and the store); shows the counts.
    void consume_air_strike();
    /// Heals the player with one medical kit from the stock.
    void use_medic_kit();
};

}  // namespace game
