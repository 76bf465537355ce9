// Player component registration; see player_module.h.
#include "game/player/player_module.h"

#include "game/player/player_damage_controller.h"
#include "game/player/store_item_controller.h"
#include "game/player/player_messages.h"
#include "platform/core/registry.h"

namespace game {

namespace {

// Describes two component types to the registry: the player's health and the stock of consumables.
// Each gets a type name, named fields bound to member pointers, and operations bound to methods.
// Operations come under a shared message declaration or a plain string name.
void register_health(engine::Registry& r) {
    using P = player_damage_controller;
    // The msg:: operations use the same declarations as their senders, so name and argument type
    // stay in step. A renamed member needs its pointer changed here, while the quoted name is what
    // the registry is given.
    r.component<P>("player_damage_controller")
        .field("overall_damage", &P::overall_damage)
        .field("can_damage", &P::can_damage)
        .field("is_player_dead", &P::is_player_dead)
        .field("r", &P::r)
        .field("g", &P::g)
        .field("b", &P::b)
        .field("gui_obj", &P::gui_obj)
        .field("level_no", &P::level_no)
        .field("healed_time", &P::healed_time)
        .field("damage_shower_texture", &P::damage_shower_texture)
        .field("scraths", &P::scraths)
        .field("ingame_panel", &P::ingame_panel)
        .field("ragdol_player", &P::ragdol_player)
        .field("flag_alarmed", &P::flag_alarmed)
        .op(msg::make_damage, &P::make_damage)
        .op(msg::kill_the_player, &P::kill_the_player)
        .op(msg::use_medic_kit, &P::use_medic_kit)
        .op("alarm_enemies", &P::alarm_enemies);
}

void register_consumables(engine::Registry& r) {
    using S = store_item_controller;
    // use_medic_kit is registered on both components under one message: here it spends a kit and
    // passes the message to the player object, where the health component clears the damage.
    r.component<S>("store_item_controller")
        .field("player", &S::player)
        .field("gui_script", &S::gui_script)
        .field("air_strike_count", &S::air_strike_count)
        .field("can_bombar", &S::can_bombar)
        .field("medic_pack_count", &S::medic_pack_count)
        .field("shield_count", &S::shield_count)
        .field("jet", &S::jet)
        .op(msg::calculate_variable_values, &S::calculate_variable_values)
        .op("set_gui_values", &S::set_gui_values)
        .op("bombard_enemies", &S::bombard_enemies)
        .op("consume_air_strike", &S::consume_air_strike)
        .op(msg::use_medic_kit, &S::use_medic_kit);
}

}  // namespace

void register_player_types(engine::Registry& r) {
    register_health(r);
    register_consumables(r);
}

}  // namespace game
