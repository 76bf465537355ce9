// Field and operation tables of the game-state components.
#include "game/core/core_module.h"

#include "game/core/bullet_manager.h"
#include "game/core/game_data.h"
#include "platform/core/registry.h"

namespace game {

// Binds each name to a member pointer, so a name resolves to the live component's own data or
// function. The component names also matter to Singleton::type_name, which looks them up to name
// the singleton objects and falls back to "Singleton" for an unregistered type. ist_weapon_no is a
// property because its getter computes the value.
void register_core_types(engine::Registry& r) {
    r.component<game_data>("game_data")
        .field("ist_clip_size", &game_data::ist_clip_size)
        .field("ist_damage", &game_data::ist_damage)
        .field("zoom", &game_data::zoom)
        .field("stability", &game_data::stability)
        .property("ist_weapon_no", &game_data::ist_weapon_no)
        .op("set_ist_weapon_no", &game_data::set_ist_weapon_no);
    // Writing enemy_tag as a field skips the empty-string check in set_enemy_tag.
    r.component<bullet_manager>("bullet_manager")
        .field("bullet_damage_capacity", &bullet_manager::bullet_damage_capacity)
        .field("is_sound_on", &bullet_manager::is_sound_on)
        .field("enemy_tag", &bullet_manager::enemy_tag)
        .op("should_golden_bullet", &bullet_manager::should_golden_bullet)
        .op("set_enemy_tag", &bullet_manager::set_enemy_tag)
        .op("set_bullet_damage_capacity", &bullet_manager::set_bullet_damage_capacity);
}

}  // namespace game
