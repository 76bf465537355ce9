// Desktop-only settings of the program: the graphics preset and the frame-rate
// counter. The keys sit beside the game's (same types, first-start defaults)
// but belong to the program, since the engine may not see game headers.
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
/// "low", "medium", "high" or "auto" (the renderer decides at each start).
inline constexpr game::keys::StringKey graphics_preset{"graphics_preset", "auto"};
/// "yes" shows the frame-rate counter (F3 toggles it).
inline constexpr game::keys::StringKey show_frame_rate{"show_frame_rate", "no"};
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
