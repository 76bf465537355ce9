// Registration of the scene dressing types; see scenery_module.h.
#include "game/scenery/scenery_module.h"

#include "game/scenery/animation_acc_time.h"
#include "game/scenery/debris_burst.h"
#include "game/scenery/level_look.h"
#include "game/scenery/pointer_arrow.h"
#include "game/scenery/remove_parent.h"
#include "game/scenery/rotate.h"
#include "game/scenery/shadow_collider_stripper.h"
#include "platform/core/registry.h"

namespace game {

// Binds the scenery classes to the names by which the registry knows them, along with the fields
// that can be set by name. Several registered names differ from the C++ class names, so renaming a
// class is harmless while changing a string here breaks whatever looks the component up by it.
void register_scenery_types(engine::Registry& r) {
    // chosen_preset is bound to its getter alone, since start() decides the value; fog_settings is
    // an operation so that it can be called by name.
    r.component<level_look>("env_start_meta")
        .field("skyboxes", &level_look::skyboxes)
        .field("ambient_color", &level_look::ambient_color)
        .field("public_seq_array", &level_look::public_seq_array)
        .field("random_after_no", &level_look::random_after_no)
        .field("start_effects_type", &level_look::start_effects_type)
        .field("fog_intial_value", &level_look::fog_intial_value)
        .field("fog_final_value", &level_look::fog_final_value)
        .field("fog_value", &level_look::fog_value)
        .field("dir_light", &level_look::dir_light)
        .property("chosen_preset", &level_look::chosen_preset)
        .op("fog_settings", &level_look::fog_settings);
    // No fields are registered, because start() works on the whole scene without settings.
    r.component<shadow_collider_stripper>("env_component_toner");
    r.component<rotate>("rotate").field("speed", &rotate::speed).field("rotate_along", &rotate::rotate_along);
    r.component<pointer_arrow>("pointer_arrow")
        .field("lift", &pointer_arrow::lift)
        .field("spin", &pointer_arrow::spin)
        .field("grow", &pointer_arrow::grow)
        .field("min_scale", &pointer_arrow::min_scale);
    r.component<animation_acc_time>("animation_acc_time").field("animation_name", &animation_acc_time::animation_name);
    // The string differs from the class name debris_burst and must stay as it is for lookups by
    // name.
    r.component<debris_burst>("upperja").field("parts", &debris_burst::parts);
    r.component<remove_parent>("remove_parent");
    r.component<remove_parent_twin>("disbale_parent");
}

}  // namespace game
