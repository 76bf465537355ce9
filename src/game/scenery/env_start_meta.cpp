// The level's look; see env_start_meta.h.
#include "game/scenery/env_start_meta.h"

#include "game/level/array_start_pos.h"
#include "game/level/game_starter.h"
#include "game/scenery/render_seams.h"
#include "platform/object/engine.h"

namespace game {

namespace {
// On start this settles on one preset index, from a random draw or the per-level table, and sends
// that preset's sky and ambient colour to the scene through render_seams. Fog and sun colours are
// taken from the same index, so the index must be final before apply_preset() runs. Mode seq
// applies nothing and leaves chosen_ at -1.
bool in_range(int i, size_t n) { return i >= 0 && size_t(i) < n; }
}  // namespace

void env_start_meta::start() {
    int level = game_starter::corrected_level_no();
    // Drawn before the mode is looked at, so a level with a table entry still uses up one random
    // number. The upper bound is excluded: three skyboxes give 0, 1 or 2.
    int p = engine().random().range(0, int(skyboxes.size()));
    bool table_has_level = in_range(level, public_seq_array.size());
    switch (start_effects_type) {
        case start_effects::public_seq:
            if (table_has_level && public_seq_array[size_t(level)] != -1) p = public_seq_array[size_t(level)];
            apply_preset(p);
            // This mode ignores the environment's no-fog wish.
            if (fog_value == fog_checker::use_fog) {
                render_seams::set_fog_color(engine(), colour_of(p));
                render_seams::set_fog_density(engine(), draw_density());
            }
            return;
        case start_effects::random_after:
            // With random_after_no at 5, level 5 still reads the table while level 6 keeps the
            // random draw, as does a table entry of -1.
            if (level <= random_after_no && table_has_level && public_seq_array[size_t(level)] != -1)
                p = public_seq_array[size_t(level)];
            apply_preset(p);
            render_seams::set_light_color(dir_light.get(), colour_of(p));
            fog_step(p);
            return;
        case start_effects::random:
            apply_preset(p);
            fog_step(p);
            return;
        case start_effects::seq:
        default:
            return;
    }
}

glm::vec4 env_start_meta::colour_of(int p) const {
    // A preset index beyond the colour list (a table entry or an empty list) keeps the first colour.
    if (in_range(p, ambient_color.size())) return ambient_color[size_t(p)];
    // With no colours listed at all, the result is opaque white.
    return ambient_color.empty() ? glm::vec4(1.0f) : ambient_color.front();
}

void env_start_meta::apply_preset(int p) {
    chosen_ = p;
    if (in_range(p, skyboxes.size()) && !skyboxes[size_t(p)].empty())
        render_seams::set_skybox(engine(), skyboxes[size_t(p)]);
    render_seams::set_ambient(engine(), colour_of(p));
}

float env_start_meta::draw_density() { return engine().random().range(fog_intial_value, fog_final_value); }

void env_start_meta::fog_step(int p) {
    if (fog_value != fog_checker::use_fog) return;
    render_seams::set_fog_color(engine(), colour_of(p));
    render_seams::set_fog_density(engine(), draw_density());
    // An environment that asks for no fog keeps the fog colour, but its density is pinned to
    // fog_intial_value, replacing the one just drawn.
    if (engine::GameObject* env = engine().find_with_tag("env"))
        if (auto* pos = env->get_component<array_start_pos>(); pos && pos->should_not_fog)
            render_seams::set_fog_density(engine(), fog_intial_value);
}

void env_start_meta::fog_settings() {
    if (fog_value == fog_checker::use_fog) render_seams::set_fog_density(engine(), draw_density());
}

}  // namespace game
