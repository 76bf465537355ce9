// The windowed side of a run in one place: the window, the renderer, the ImGui
// layer, and their hook-up to an engine's input, render and UI systems. A
// program's windowed loop is then
//     auto fe = ui::FrontEnd::open(engine, config, &error);   // null: print error, exit 1
//     while (fe->pump()) { engine.step_frame(fe->frame_seconds()); fe->present(); }
#pragma once

#include "platform/ui/fonts.h"
#include "platform/window/window.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}
namespace engine::render {
class Renderer;
struct RendererConfig;
}  // namespace engine::render

namespace engine::ui {

class ImGuiLayer;

struct FrontEndConfig {
    window::WindowConfig window;
    FontConfig fonts;
    bool check_gl_errors = false;  ///< glGetError after every pass (debug builds always)
};

class FrontEnd {
public:
    /// Opens the window and starts drawing for `engine` (installing its input,
    /// render and UI systems when missing). Null with a one-line `error` when
    /// there is no display or no OpenGL 3.3.
    static std::unique_ptr<FrontEnd> open(Engine& engine, const FrontEndConfig& config, std::string* error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// Feeds this frame's events to the engine's input. False when the window closed.
    bool pump();
    /// Real seconds since the previous pump (clamped to 0.25 s after stalls).
    float frame_seconds() const { return frame_seconds_; }
    /// Draws the engine's cameras and widgets (and the overlay), writes a
    /// requested screenshot, and shows the frame.
    void present();
    /// ImGui drawing after the widgets each frame (the developer console).
    void set_overlay(std::function<void()> draw) { overlay_ = std::move(draw); }
    /// The frame-rate counter: small, top centre, over everything (the console
    /// too). Off until turned on.
    void show_frame_rate(bool on) { show_fps_ = on; }
    bool frame_rate_shown() const { return show_fps_; }
    /// Frames per second over the last half second of presented frames (0 before any).
    double frame_rate() const { return fps_; }

    window::Window& window() { return *window_; }
    render::Renderer& renderer() { return *renderer_; }
    ImGuiLayer& imgui() { return *imgui_; }

private:
    FrontEnd() = default;
    Engine* engine_ = nullptr;
    std::unique_ptr<window::Window> window_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::function<void()> overlay_;
    double last_time_ = 0.0;
    float frame_seconds_ = 1.0f / 60.0f;
    bool check_errors_ = false;
    bool show_fps_ = false;
    double fps_ = 0.0;
    double fps_since_ = -1.0;  // start of the current half-second count
    int fps_frames_ = 0;
    bool fps_counted_ = false;
    void count_frame();
};

}  // namespace engine::ui
