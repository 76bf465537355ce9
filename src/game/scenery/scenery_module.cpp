// Registration of the scene dressing types; see scenery_module.h.
#include "game/scenery/scenery_module.h"

#include "game/scenery/animation_acc_time.h"
#include "game/scenery/disbale_parent.h"
#include "game/scenery/env_component_toner.h"
#include "game/scenery/env_start_meta.h"
#include "game/scenery/remove_parent.h"
#include "game/scenery/rotate.h"
#include "game/scenery/upperja.h"
#include "platform/data/registry.h"

namespace game {

// Ties each scene dressing class to a registry name, along with the fields and operations that can
// be reached by name. Lookups go by these strings, so they have to stay as spelled, disbale_parent
// included; renaming a C++ member does not require changing its string.
void register_scenery_types(engine::Registry& r) {
    // chosen_preset is registered through its getter alone, since the value is a result of start()
    // and not a setting. fog_settings becomes an operation, so a new density can be drawn by name.
    r.component<env_start_meta>("env_start_meta")
        .field("skyboxes", &env_start_meta::skyboxes)
        .field("ambient_color", &env_start_meta::ambient_color)
        .field("public_seq_array", &env_start_meta::public_seq_array)
        .field("random_after_no", &env_start_meta::random_after_no)
        .field("start_effects_type", &env_start_meta::start_effects_type)
        .field("fog_intial_value", &env_start_meta::fog_intial_value)
        .field("fog_final_value", &env_start_meta::fog_final_value)
        .field("fog_value", &env_start_meta::fog_value)
        .field("dir_light", &env_start_meta::dir_light)
        .property("chosen_preset", &env_start_meta::chosen_preset)
        .op("fog_settings", &env_start_meta::fog_settings);
    // This type has no settings, so only its name is registered, as with remove_parent and
    // disbale_parent below.
    r.component<env_component_toner>("env_component_toner");
    r.component<rotate>("rotate").field("speed", &rotate::speed).field("rotate_along", &rotate::rotate_along);
    r.component<animation_acc_time>("animation_acc_time").field("animation_name", &animation_acc_time::animation_name);
    r.component<upperja>("upperja").field("parts", &upperja::parts);
    r.component<remove_parent>("remove_parent");
    r.component<disbale_parent>("disbale_parent");
}

}  // namespace game
