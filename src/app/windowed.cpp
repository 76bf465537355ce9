/*
 * Runs the game in a window. It opens the front end, ties a developer console to an on-screen
 * console window, loads the first scene and then repeats pump, step and present until the player
 * quits or the frame limit is reached. The time step comes from the front end rather than being
 * fixed as in headless runs. The engine must arrive with its services installed, since input and
 * rendering are looked up in it.
 */
#include "app/windowed.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/application.h"
#include "app/autoplay.h"
#include "app/modules.h"
#include "app/options.h"
#include "game/demo/demo_module.h"
#include "game/demo/demo_player.h"
#include "platform/console/console.h"
#include "platform/console_window/console_window.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/object/engine.h"
#include "platform/render/render_system.h"
#include "platform/ui/front_end.h"
#include "platform/ui/imgui_layer.h"

namespace app {

int run_windowed(engine::Engine& eng, engine::store::SettingsStore& store, const Options& o) {
    engine::ui::FrontEndConfig cfg;
    cfg.window.fullscreen = o.fullscreen.value_or(false);
    std::string error;
    auto fe = engine::ui::FrontEnd::open(eng, cfg, &error);
    if (!fe) {
        std::fprintf(stderr, "longshot: %s\n", error.c_str());
        return 1;
    }
    engine::log::info("OpenGL: " + fe->window().gl_description());

    // The console opens with the backquote key; its output is shown in the window.
    engine::ConsoleWindow* window_ptr = nullptr;
    // The console needs its output function before the console window exists, and the window needs
    // the console. Capturing the pointer by reference breaks that circle: lines printed before
    // window_ptr is set are dropped, later ones reach the window.
    engine::Console console(eng, &store, [&window_ptr](const std::string& line) {
        if (window_ptr) window_ptr->add_line(line);
    });
    add_console_commands(console);
    engine::ConsoleWindow console_window(console);
    window_ptr = &console_window;
    // Holds a reference to a local, so the overlay must not be drawn after this function returns.
    fe->set_overlay([&console_window] { console_window.draw(); });

    if (!load_first_scene(eng, o)) {
        std::fprintf(stderr, "longshot: the first scene could not be loaded (see the log)\n");
        return 1;
    }
    // Attract mode: the demo player plays the level in the window.
    if (o.autoplay) {
        // The demo player's finger is played into the same input state that the window feeds.
        if (auto* in = eng.system<engine::input::InputSystem>()) game::install_demo(eng, in->state());
        eng.create_object("demo_player")->add_component<game::demo_player>();
    }

    auto* input = eng.system<engine::input::InputSystem>();
    const auto started = std::chrono::steady_clock::now();
    long frame = 0;
    const long last = o.frames.value_or(-1);
    // pump() comes before the key test and the step, so both see the input that arrived for this
    // frame. It is not called again once a quit has been requested.
    while (!eng.quit_requested() && fe->pump()) {
        if (input && input->state().key_pressed("`")) console_window.toggle();
        eng.step_frame(fe->frame_seconds());
        ++frame;
        // frame has already been counted up, so with --frames 60 this is true on the 60th step.
        const bool final_frame = last >= 0 && frame >= last;
        if (final_frame && !o.screenshot.empty()) {
            if (auto* r = eng.system<engine::render::RenderSystem>()) {
                std::string shot_error;
                // Requested after the last step but before present(), so the picture is of that
                // last frame. A refused request ends the run with status 1.
                if (!r->request_screenshot(o.screenshot, &shot_error)) {
                    std::fprintf(stderr, "longshot: %s\n", shot_error.c_str());
                    return 1;
                }
            }
        }
        fe->present();
        if (final_frame) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Guards the division below. As an example, 600 frames in 10 s are logged as 60 frames per
    // second; the fraction is cut off.
    if (seconds > 0)
        engine::log::info("windowed: " + std::to_string(frame) + " frames in " + std::to_string(seconds) + " s (" +
                          std::to_string(int(frame / seconds)) + " frames per second)");
    eng.quit();
    return 0;
}

}  // namespace app
