// Desktop-only settings of the program: the graphics preset and the frame-rate
// counter (their keys are declared with the game's, in game/core/keys.h).
#pragma once

#include "game/core/keys.h"
#include "platform/render/renderer_presets.h"

#include <string>
#include <string_view>

namespace engine::store {
class SettingsStore;
}

namespace app {

namespace keys {
using game::keys::graphics_preset;
using game::keys::show_frame_rate;
}  // namespace keys

/// The preset for this run: `option` (--graphics, kept in the store when given)
/// or the stored choice; "auto" asks the renderer string. The reason is for the
/// log line "graphics: medium (software renderer llvmpipe)". A stored value that
/// is not a preset name is reported and treated as "auto".
engine::render::PresetChoice graphics_for_run(engine::store::SettingsStore& store, std::string_view option,
                                              std::string_view gl_renderer);

bool frame_rate_wanted(const engine::store::SettingsStore& store);
void remember_frame_rate(engine::store::SettingsStore& store, bool shown);

}  // namespace app
