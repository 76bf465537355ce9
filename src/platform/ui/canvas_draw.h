// Private: paints a canvas into an ImGui draw list.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/flat_fill.h"

#include <imgui.h>

#include <functional>

namespace engine::ui::detail {

/// `texture_of` maps a texture handle to ImGui's id (the GL name); `pixels_per_point`
/// and `height` convert our y-up window pixels to ImGui's y-down points. Fills
/// are drawn with `flat` when given (see flat_fill.h).
void draw_canvas(ImDrawList& list, ImFont* font, const Canvas& canvas,
                 const std::function<ImTextureID(render::TextureId)>& texture_of, ImVec2 pixels_per_point,
                 float framebuffer_height, FlatFill* flat = nullptr);

}  // namespace engine::ui::detail
