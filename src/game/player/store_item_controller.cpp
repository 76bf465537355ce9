// Consumables stock; see store_item_controller.h.
#include "game/player/store_item_controller.h"

#include "game/core/keys.h"
#include "game/player/player_messages.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
// Keeps three consumable counts in step between memory, the settings store and the HUD. awake
// fills in missing stock, start loads the counts and finds the HUD and player, and
// calculate_variable_values loads them again after a purchase. Using an item lowers the count in
// memory, stores it and then refreshes the HUD.
constexpr std::string_view kAirStrikes = keys::air_strike_count.name;
constexpr std::string_view kMedicPacks = keys::medic_pack_count.name;
constexpr std::string_view kShields = keys::shield_count.name;
// glm takes w first here, so this is the identity rotation.
const glm::quat kNoRotation{1, 0, 0, 0};
}  // namespace

void store_item_controller::awake() {
    // The start-up scene normally writes these; a level opened on its own must still work.
    engine::store::SettingsStore* st = engine().store();
    if (!st) return;
    // Tests for the key and not the value, so a stock used down to 0 is not refilled.
    if (!st->has_key(kAirStrikes)) st->set_int(kAirStrikes, 1);
    if (!st->has_key(kMedicPacks)) st->set_int(kMedicPacks, 1);
    if (!st->has_key(kShields)) st->set_int(kShields, 0);
}

void store_item_controller::start() {
    if (engine::store::SettingsStore* st = engine().store()) {
        air_strike_count = st->get_int(kAirStrikes);
        medic_pack_count = st->get_int(kMedicPacks);
        shield_count = st->get_int(kShields);
    }
    // The HUD must be found before set_gui_values, which sends to it.
    gui_script = engine().find_with_tag("ingamegui");
    set_gui_values();
    can_bombar = true;
    player = engine().find_with_tag("Player");
}

void store_item_controller::calculate_variable_values() {
    if (engine::store::SettingsStore* st = engine().store()) {
        air_strike_count = st->get_int(kAirStrikes);
        medic_pack_count = st->get_int(kMedicPacks);
        shield_count = st->get_int(kShields);
    }
    // Before start has found the HUD the counts are only loaded; start shows them itself.
    if (gui_script) set_gui_values();
}

void store_item_controller::set_gui_values() {
    // The receiver gets the counts by position: air strikes, medical kits, shields.
    if (engine::GameObject* gui = gui_script.get())
        gui->send(msg::set_items_gui_values, {air_strike_count, medic_pack_count, shield_count},
                  engine::SendOptions::DontRequireReceiver);
}

void store_item_controller::bombard_enemies() {
    if (air_strike_count <= 0) return;
    // The target is the player's position, else the main camera's, else the world origin.
    glm::vec3 p(0.0f);
    if (engine::GameObject* pl = engine().find_with_tag("Player"))
        p = pl->transform().position();
    else if (engine::GameObject* cam = engine().main_camera())
        p = cam->transform().position();
    if (jet) {
        // The aircraft appears 10 units along negative x and 2 below the target, then turns to
        // face it: a target at (5, 3, 8) puts it at (-5, 1, 8).
        if (engine::GameObject* plane =
                engine().instantiate(jet, p + glm::vec3(-10.0f, -2.0f, 0.0f), kNoRotation))
            plane->transform().look_at(p);
    }
    consume_air_strike();
}

void store_item_controller::consume_air_strike() {
    // The check keeps the count from going below zero when this is called directly and not through
    // bombard_enemies.
    if (air_strike_count > 0) {
        --air_strike_count;
        if (engine::store::SettingsStore* st = engine().store())
            st->set_int(kAirStrikes, air_strike_count);
    }
    set_gui_values();
}

void store_item_controller::use_medic_kit() {
    engine::GameObject* p = player.get();
    // Without a player to heal, no kit is spent.
    if (!p || medic_pack_count <= 0) return;
    p->send(msg::use_medic_kit);
    --medic_pack_count;
    if (engine::store::SettingsStore* st = engine().store())
        st->set_int(kMedicPacks, medic_pack_count);
    set_gui_values();
}

}  // namespace game
