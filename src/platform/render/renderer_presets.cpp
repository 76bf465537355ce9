// The preset table and the automatic choice.
#include "platform/render/renderer_presets.h"

#include <algorithm>
#include <cctype>

namespace engine::render {

GraphicsQuality quality_of(GraphicsPreset preset) {
    GraphicsQuality q;
    switch (preset) {
        case GraphicsPreset::Low:
            // A quarter of the pixels: on llvmpipe a 3/4 view costs as much as the
            // stretch saves, half size is the first step that pays.
            q.render_scale = 0.5f;
            q.shadow_map_size = 0;
            q.particle_detail = 0.5f;
            q.layered_buttons = false;
            q.ground_texture = false;
            break;
        case GraphicsPreset::Medium:
            // Sun shadows cost a software renderer about a quarter of its frame
            // rate (a shadow lookup per pixel); at full size without them it holds 60.
            q.shadow_map_size = 0;
            q.particle_detail = 0.75f;
            // The buttons' shadow, lit top and inner edge cost llvmpipe about a fifth of its frame rate.
            q.layered_buttons = false;
            q.ground_texture = false;
            break;
        case GraphicsPreset::High:
            q.shadow_map_size = 2048;
            q.shadow_update_interval = 1;
            q.soft_shadows = true;
            q.msaa_samples = 4;
            break;
    }
    return q;
}

std::string_view preset_name(GraphicsPreset preset) {
    switch (preset) {
        case GraphicsPreset::Low: return "low";
        case GraphicsPreset::Medium: return "medium";
        case GraphicsPreset::High: return "high";
    }
    return "high";
}

std::optional<GraphicsPreset> preset_from_name(std::string_view name) {
    for (GraphicsPreset p : {GraphicsPreset::Low, GraphicsPreset::Medium, GraphicsPreset::High})
        if (preset_name(p) == name) return p;
    return std::nullopt;
}

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The CPU rasterisers shipped by Mesa (and Windows' and Apple's fallbacks).
constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe",
                                          "swiftshader", "gdi generic", "apple software renderer"};

}  // namespace

bool is_software_renderer(std::string_view gl_renderer) {
    const std::string r = lower(gl_renderer);
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view s) { return r.find(s) != std::string::npos; });
}

PresetChoice choose_preset(std::string_view gl_renderer) {
    PresetChoice c;
    if (is_software_renderer(gl_renderer)) {
        // Name the rasteriser without its build details ("llvmpipe (LLVM 15.0.6, 256 bits)" -> llvmpipe).
        std::string name(gl_renderer.substr(0, gl_renderer.find(" (")));
        c.preset = GraphicsPreset::Medium;
        c.reason = "software renderer " + name;
    } else if (gl_renderer.empty()) {
        c.preset = GraphicsPreset::Medium;
        c.reason = "unknown renderer";
    } else {
        c.preset = GraphicsPreset::High;
        c.reason = "graphics card " + std::string(gl_renderer);
    }
    return c;
}

}  // namespace engine::render
