// Graphics presets: named bundles of the renderer's costly choices. A software
// renderer (Mesa's llvmpipe on two cores) gets the bundle that holds 60 frames
// per second at 1280x720; a graphics card gets everything. Nothing here changes
// what the game does, only how the picture is drawn, so headless runs ignore it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::render {

enum class GraphicsPreset { Low, Medium, High };

/// What a preset sets. The renderer applies it between frames.
struct GraphicsQuality {
    float render_scale = 1.0f;       ///< 3D view size as a fraction of the window (widgets stay sharp)
    int shadow_map_size = 1024;      ///< texels per side; 0: no sun shadows
    int shadow_update_interval = 2;  ///< frames between shadow map updates
    bool soft_shadows = false;       ///< filtered shadow edges
    int msaa_samples = 0;            ///< multisample anti-aliasing of the 3D view (0: none)
    float particle_detail = 1.0f;    ///< fraction of each effect's particles spawned
    /// Buttons with their drop shadow, lit top and inner edge; without, a face, its
    /// outline and its icon only (each layer is blended over every button pixel,
    /// which a software renderer pays for in frame rate).
    bool layered_buttons = true;
    /// The ground's texture sampled; without, the ground takes its mean colour
    /// (the ground fills half the view, and its lookup costs a software renderer
    /// about a tenth of its frame).
    bool ground_texture = true;
};

GraphicsQuality quality_of(GraphicsPreset preset);
/// "low", "medium", "high".
std::string_view preset_name(GraphicsPreset preset);
std::optional<GraphicsPreset> preset_from_name(std::string_view name);

/// True for renderers that draw on the CPU (llvmpipe, softpipe, swrast, ...).
bool is_software_renderer(std::string_view gl_renderer);

struct PresetChoice {
    GraphicsPreset preset = GraphicsPreset::High;
    std::string reason;  ///< for the log: "software renderer llvmpipe", "graphics card Mesa Intel(R) ..."
};
/// The automatic choice for the OpenGL renderer string.
PresetChoice choose_preset(std::string_view gl_renderer);

}  // namespace engine::render
