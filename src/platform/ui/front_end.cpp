// Windowed frame: pump, draw the world, draw the widgets, screenshot, swap.
#include "platform/ui/front_end.h"

#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/imgui_layer.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/view_cover.h"
#include "platform/render/render_module.h"

#include <algorithm>

namespace engine::ui {

// Builds in dependency order: the ImGui layer needs the window's GL context to be current. Each
// early return destroys the half-built object, so the destructor has to cope with members that are
// still null.
std::unique_ptr<FrontEnd> FrontEnd::open(Engine& engine, const FrontEndConfig& config, std::string* error) {
    std::unique_ptr<FrontEnd> fe(new FrontEnd());
    fe->engine_ = &engine;
    fe->window_ = window::Window::open(config.window, error);
    if (!fe->window_) return nullptr;
    render::RendererConfig rc;
    // The config can only switch checking on; when false, it leaves the renderer config's own
    // default in place.
    if (config.check_gl_errors) rc.check_errors = true;
    fe->check_errors_ = rc.check_errors;
    fe->renderer_ = render::Renderer::create(rc, error);
    if (!fe->renderer_) return nullptr;
    FontConfig fonts = config.fonts;
    if (fonts.text_folders.empty()) fonts.text_folders = shown_text_folders(engine.assets_dir());
    fe->imgui_ = ImGuiLayer::create(*fe->window_, fonts, error);
    if (!fe->imgui_) return nullptr;
    log::info("render: " + fe->window_->gl_description());

    input::install_input(engine).set_fed_by_window(true);
    // The render system gets a raw pointer while this object keeps ownership, which is why the
    // destructor detaches it first.
    render::install_render(engine).attach(fe->renderer_.get());
    install_ui(engine);
    fe->window_->keep_screen_awake(true);
    // Read last, so the time spent loading fonts and installing systems is not counted in the
    // first pump's frame time.
    fe->last_time_ = fe->window_->seconds();
    return fe;
}

FrontEnd::~FrontEnd() {
    if (engine_) {
        if (auto* rs = engine_->system<render::RenderSystem>()) rs->attach(nullptr);
        if (auto* in = engine_->system<input::InputSystem>()) in->set_fed_by_window(false);
    }
    imgui_.reset();     // before the context goes
    renderer_.reset();
    // The window goes last because the ImGui layer's destructor still calls it to remove the event
    // hook.
    window_.reset();
}

bool FrontEnd::pump() {
    auto* in = engine_->system<input::InputSystem>();
    const window::PumpResult r = window_->pump(in->state());
    const glm::ivec2 size = window_->drawable_size();
    if (auto* rs = engine_->system<render::RenderSystem>()) rs->set_screen_size(size);
    const double now = window_->seconds();
    // A 2 s stall is reported as 0.25 s, so the game falls behind real time instead of taking one
    // huge step.
    frame_seconds_ = static_cast<float>(std::clamp(now - last_time_, 0.0, 0.25));
    last_time_ = now;
    return !r.quit;
}

void FrontEnd::count_frame() {
    const double now = window_->seconds();
    // Negative means no count has started; the first presented frame opens it.
    if (fps_since_ < 0) fps_since_ = now;
    ++fps_frames_;
    // Counted over half a second: steady enough to read, quick to follow a change.
    if (now - fps_since_ >= 0.5) {
        fps_ = fps_frames_ / (now - fps_since_);
        fps_since_ = now;
        // The frame that closes one count marks the start of the next, so it is not counted again:
        // 30 further frames in 0.5 s give 60.
        fps_frames_ = 0;
        fps_counted_ = true;
    } else if (!fps_counted_ && fps_frames_ >= 2) {
        // The opening frame was itself counted, so n frames span n - 1 intervals: two frames 20 ms
        // apart give 1 / 0.02 = 50.
        fps_ = (fps_frames_ - 1) / (now - fps_since_);  // a first figure before the first half second
    }
}

void FrontEnd::present() {
    const glm::ivec2 size = window_->drawable_size();
    auto* rs = engine_->system<render::RenderSystem>();
    auto* ui = engine_->system<UiSystem>();
    if (rs) {
        // The world is clipped to what the widgets leave uncovered (the scope's
        // black sides are half the window on a software renderer's budget).
        glm::vec4 shown(0.0f, 0.0f, 1.0f, 1.0f);
        if (ui && size.x > 0 && size.y > 0) {
            const Rect r = uncovered_view(ui->canvas(), glm::vec2(size));
            // Converts pixels to window fractions, as corner then size: (320, 0) to (960, 720) in
            // a 1280x720 window gives (0.25, 0, 0.5, 1). A window with a zero side skips this
            // division and keeps the full view.
            shown = glm::vec4(r.min / glm::vec2(size), r.size() / glm::vec2(size));
        }
        rs->set_shown_area(shown);
        rs->draw(size);
    }
    imgui_->begin_frame();
    if (ui) ui->draw(*imgui_);
    if (overlay_) overlay_();
    // Runs even while the label is hidden, so a current figure is ready when it is turned on.
    count_frame();
    if (show_fps_) imgui_->draw_top_label(fps_ > 0 ? std::to_string(static_cast<int>(fps_ + 0.5)) + " FPS" : "-- FPS");
    imgui_->end_frame();
    if (check_errors_) renderer_->check_gl("frame end");
    // Comes after end_frame, which renders the widgets, and before the swap, after which the back
    // buffer's contents are undefined.
    if (rs) rs->capture_screenshot(size);
    window_->swap();
}

}  // namespace engine::ui
