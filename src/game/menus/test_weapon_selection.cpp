// The weapon shop's diagnostic; see test_weapon_selection.h.
#include "game/menus/test_weapon_selection.h"

#include <string>

#include "game/core/game_data.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace game {

// Logs at start the weapon number, clip size, damage and zoom that game_data holds, then leaves
// the rest to three button handlers that show the shop panel or load a scene by name.
void test_weapon_selection::start() {
    game_data* d = game_data::Instance();
    engine::log::info("Weapon no = " + std::to_string(d->ist_weapon_no()));
    engine::log::info("clip size = " + std::to_string(d->ist_clip_size));
    engine::log::info("damage = " + std::to_string(d->ist_damage));
    engine::log::info("zoom = " + std::to_string(d->zoom));
}

void test_weapon_selection::select_weapon_selection() {
    if (engine::GameObject* m = weapon_sel_menu.get()) m->set_active(true);
}

void test_weapon_selection::load_prev_scene() {
    // An empty name leaves the current scene running instead of asking the engine for a nameless
    // one.
    if (!prev_scene_name.empty()) engine().load_scene(prev_scene_name);
}

void test_weapon_selection::next_scene() {
    if (!next_scene_name.empty()) engine().load_scene(next_scene_name);
}

}  // namespace game
