/*
 * Settles the graphics preset by a fixed order, command line, then store, then renderer string,
 * and reads and writes the frame-rate switch as a yes or no text in the same store.
 */
#include "app/desktop_settings.h"

#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace app {

engine::render::PresetChoice graphics_for_run(engine::store::SettingsStore& store, std::string_view option,
                                              std::string_view gl_renderer) {
    std::string asked(option);
    const char* how = "chosen with --graphics";
    if (asked.empty()) {
        asked = store.get_string(keys::graphics_preset.name, keys::graphics_preset.fallback);
        how = "kept setting";
    } else {
        // Written back so that later runs without the option keep the choice. "auto" is kept too,
        // which returns those runs to choosing by renderer.
        store.set_string(keys::graphics_preset.name, asked);
    }
    if (asked != "auto") {
        if (const auto preset = engine::render::preset_from_name(asked)) return {*preset, how};
        engine::log::warning("graphics: the stored preset '" + asked + "' is not low, medium, high or auto; using auto");
    }
    return engine::render::choose_preset(gl_renderer);
}

bool frame_rate_wanted(const engine::store::SettingsStore& store) {
    // Anything other than the exact yes value counts as off.
    return store.get_string(keys::show_frame_rate.name, keys::show_frame_rate.fallback) == game::keys::yes;
}

void remember_frame_rate(engine::store::SettingsStore& store, bool shown) {
    store.set_string(keys::show_frame_rate.name, shown ? game::keys::yes : game::keys::no);
}

}  // namespace app
