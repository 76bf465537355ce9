// Private: loads the game fonts into an ImGui atlas (used by the ImGui layer and
// by the font check).
#pragma once

#include "platform/ui/fonts.h"

#include <imgui.h>

namespace engine::ui::detail {

/// Adds the main font and the merged CJK font to `atlas`. Returns the font, or
/// null with `error` set when a font file is missing.
ImFont* add_game_fonts(ImFontAtlas& atlas, const FontConfig& config, std::string* error);

}  // namespace engine::ui::detail
