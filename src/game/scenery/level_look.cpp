// The level's look; see level_look.h.
#include "game/scenery/level_look.h"

#include "game/level/array_start_pos.h"
#include "game/level/game_starter.h"
#include "platform/core/engine.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"

namespace game {

namespace {
// Chooses one preset index when the level starts and applies it to every RenderSettings in the
// scene. start() draws a random index, may replace it from the per-level table, and hands it to
// apply_preset() for sky and ambient light; the fog then takes the same preset's colour and a
// freshly drawn density. Mode seq changes nothing and leaves the chosen preset at -1.
bool in_range(int i, size_t n) { return i >= 0 && size_t(i) < n; }

/// Applies `change` to every RenderSettings of the scene, switched off or not.
template <class F>
void each_settings(engine::Engine& eng, F change) {
    for (auto* s : eng.find_objects_of_type<engine::render::RenderSettings>(true)) change(*s);
}

void set_fog_color(engine::Engine& eng, const glm::vec4& c) {
    each_settings(eng, [&](engine::render::RenderSettings& s) { s.fog_colour = c; });
}

void set_fog_density(engine::Engine& eng, float d) {
    each_settings(eng, [&](engine::render::RenderSettings& s) { s.fog_density = d; });
}
}  // namespace

void level_look::start() {
    int level = game_starter::corrected_level_no();
    // The upper bound is exclusive, so the draw is an index into skyboxes. It stands whenever the
    // table has no entry for the level or holds -1.
    int p = engine().random().range(0, int(skyboxes.size()));
    bool table_has_level = in_range(level, public_seq_array.size());
    switch (start_effects_type) {
        case start_effects::public_seq:
            if (table_has_level && public_seq_array[size_t(level)] != -1) p = public_seq_array[size_t(level)];
            apply_preset(p);
            // This mode ignores the environment's no-fog wish.
            if (fog_value == fog_checker::use_fog) {
                set_fog_color(engine(), colour_of(p));
                set_fog_density(engine(), draw_density());
            }
            return;
        case start_effects::random_after:
            // With random_after_no at 5, level 5 still reads table entry 5, while level 6 keeps
            // the random preset.
            if (level <= random_after_no && table_has_level && public_seq_array[size_t(level)] != -1)
                p = public_seq_array[size_t(level)];
            apply_preset(p);
            if (engine::GameObject* sun = dir_light.get(); sun && !sun->is_destroyed())
                if (auto* light = sun->get_component<engine::render::LightComponent>()) light->colour = colour_of(p);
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

glm::vec4 level_look::colour_of(int p) const {
    // A preset index beyond the colour list (a table entry or an empty list) keeps the first colour.
    if (in_range(p, ambient_color.size())) return ambient_color[size_t(p)];
    return ambient_color.empty() ? glm::vec4(1.0f) : ambient_color.front();
}

// An empty sky name or an index beyond the list keeps the current sky, but the ambient light is
// still set.
void level_look::apply_preset(int p) {
    chosen_ = p;
    if (in_range(p, skyboxes.size()) && !skyboxes[size_t(p)].empty()) {
        const std::string& sky = skyboxes[size_t(p)];
        each_settings(engine(), [&](engine::render::RenderSettings& s) { s.skybox = sky; });
        if (auto* render = engine().system<engine::render::RenderSystem>()) render->prefetch_texture(sky);
    }
    const glm::vec4 ambient = colour_of(p);
    each_settings(engine(), [&](engine::render::RenderSettings& s) { s.ambient_light = ambient; });
}

float level_look::draw_density() { return engine().random().range(fog_intial_value, fog_final_value); }

void level_look::fog_step(int p) {
    if (fog_value != fog_checker::use_fog) return;
    set_fog_color(engine(), colour_of(p));
    set_fog_density(engine(), draw_density());
    // Has to follow the general density above: an environment that asks for no fog gets the lower
    // configured value in place of the drawn one, not zero.
    if (engine::GameObject* env = engine().find_with_tag("env"))
        if (auto* pos = env->get_component<array_start_pos>(); pos && pos->should_not_fog)
            set_fog_density(engine(), fog_intial_value);
}

// Redraws the density alone; the fog colour and the chosen preset stay.
void level_look::fog_settings() {
    if (fog_value == fog_checker::use_fog) set_fog_density(engine(), draw_density());
}

}  // namespace game
