// Dear ImGui on the window: owns the ImGui context, its SDL2 and OpenGL3
// backends and the font atlas, and paints canvases (and anything else drawn with
// ImGui between begin_frame and end_frame, such as the developer console).
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"

#include <memory>
#include <string>

namespace engine::window {
class Window;
}
namespace engine::render {
class Renderer;
}

namespace engine::ui {

class FlatFill;

class ImGuiLayer {
public:
    /// Starts ImGui on `window` (whose GL context must be current). Null with
    /// `error` set when a font is missing or a backend does not start.
    static std::unique_ptr<ImGuiLayer> create(window::Window& window, const FontConfig& fonts, std::string* error);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Begins an ImGui frame (after the window's pump).
    void begin_frame();
    /// Paints a canvas behind every ImGui window. Textures resolve through `renderer`.
    void draw(const Canvas& canvas, const render::Renderer& renderer);
    /// A small label at the top centre over everything (the frame-rate counter):
    /// light text on an opaque dark box, sized with the window.
    void draw_top_label(const std::string& text);
    /// Renders everything drawn this frame into the current framebuffer.
    void end_frame();

    /// Whether an ImGui window (the console) wants the mouse or keyboard now.
    bool wants_mouse() const;
    bool wants_keyboard() const;

private:
    ImGuiLayer() = default;
    window::Window* window_ = nullptr;
    bool frame_open_ = false;
    /// Uploads the font atlas as one channel and frees its CPU copies (once).
    void upload_fonts();
    bool atlas_freed_ = false;  // the CPU copy of the font atlas, freed after upload
    std::unique_ptr<FlatFill> flat_;
};

}  // namespace engine::ui
