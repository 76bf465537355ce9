/*
 * Opens the game window and drives the engine through it, one pump, step and present per frame,
 * until the player quits, a frame limit is reached or a script ends. run_windowed merges the
 * command line with the stored settings, opens the front end, builds the console and applies the
 * graphics preset, and only then branches to the bench, a script or the interactive loop. The
 * bench leaves before the first scene is loaded here, while the script and the loop share that
 * loading. Callbacks hold references to locals of run_windowed, so the order in which those are
 * declared matters.
 */
#include "app/windowed.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/application.h"
#include "app/autoplay.h"
#include "app/desktop_settings.h"
#include "app/gamepad_driver.h"
#include "app/modules.h"
#include "app/options.h"
#include "app/window_bench.h"
#include "game/core/keys.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/demo/demo_module.h"
#include "game/menus/desktop_settings_panel.h"
#include "game/menus/menu_services.h"
#include "platform/audio/audio_system.h"
#include "game/demo/demo_campaign.h"
#include "game/demo/demo_player.h"
#include "platform/console/console.h"
#include "platform/console_window/console_window.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "platform/render/renderer.h"
#include "platform/store/settings_store.h"
#include "platform/ui/front_end.h"
#include "platform/ui/imgui_layer.h"

namespace app {
namespace {

/// A console script in a real window: every frame the script steps is drawn at
/// the fixed 1/60 s step, so a windowed run plays out as the headless one does
/// and its `screenshot` commands capture what a player would see.
int run_windowed_script(engine::Engine& eng, engine::ui::FrontEnd& fe, engine::Console& console, const Options& o) {
    bool window_open = true;
    // The runner refers to locals of this function, so it is good only for frames stepped while
    // the function runs.
    console.set_frame_runner([&] {
        // Once pump has reported the window closed it is not called again: each later step of the
        // script only repeats the quit request and draws nothing.
        if (window_open) window_open = fe.pump();
        if (!window_open) {
            eng.request_quit();
            return;
        }
        eng.step_frame(1.0f / 60.0f);
        fe.present();
    });
    bool ok = console.run_file(o.exec_file);
    // The capture needs a frame after the command, hence the single step. The result is then read
    // from the console's failure count, because the command's own return value is not looked at
    // here.
    if (ok && !o.screenshot.empty()) {
        console.run_line("screenshot " + o.screenshot);
        console.step(1);
        ok = console.failures() == 0;
    }
    std::cout.flush();
    eng.quit();
    return ok ? 0 : 1;
}

// The graphics preset for this run, with the reason in the log.
engine::render::PresetChoice apply_graphics(engine::Engine& eng, engine::ui::FrontEnd& fe, engine::store::SettingsStore& store,
                    const Options& o) {
    // The choice depends on the renderer's name, which comes from the front end, so the window has
    // to be open by now.
    const engine::render::PresetChoice c = graphics_for_run(store, o.graphics, fe.renderer().gl_renderer());
    // The render and UI systems are looked up separately, so a run lacking one still sets up the
    // other.
    if (auto* rs = eng.system<engine::render::RenderSystem>()) rs->set_graphics_preset(c.preset);
    if (auto* ui = eng.system<engine::ui::UiSystem>())
        ui->canvas().set_layered_buttons(engine::render::quality_of(c.preset).layered_buttons);
    engine::log::info("graphics: " + std::string(engine::render::preset_name(c.preset)) + " (" + c.reason + ")");
    return c;
}

// Both F3 and the fps command come through here, so the counter on the screen and the remembered
// choice change together.
void set_frame_rate_shown(engine::ui::FrontEnd& fe, engine::store::SettingsStore& store, bool on) {
    fe.show_frame_rate(on);
    remember_frame_rate(store, on);
}

/// Console commands of a windowed run: the counter (as F3) and fullscreen (as F11).
void add_window_commands(engine::Console& console, engine::ui::FrontEnd& fe, engine::store::SettingsStore& store) {
    using Args = const std::vector<std::string>&;
    // Without an argument the current state is handed back, so the command reports and changes
    // nothing. With the counter showing, "fps" gives true and "fps off" gives false, while "fps 1"
    // fails with the usage line and leaves the output value untouched.
    auto on_off = [](engine::Console& c, Args a, const char* name, bool current, bool& out) {
        if (a.empty()) {
            out = current;
            return true;
        }
        if (a[0] != "on" && a[0] != "off") return c.fail(std::string("usage: ") + name + " [on|off]");
        out = a[0] == "on";
        return true;
    };
    // The helper is captured by copy because it is a local that is gone once the commands are
    // registered; the front end and the store are captured by reference and must outlive the
    // console's use of them.
    console.add_command("fps", "fps [on|off]", [&fe, &store, on_off](engine::Console& c, Args a, std::string_view) {
        bool on = false;
        if (!on_off(c, a, "fps", fe.frame_rate_shown(), on)) return false;
        // Only an explicit on or off writes to the store; a bare query leaves it alone.
        if (!a.empty()) set_frame_rate_shown(fe, store, on);
        c.result(engine::Value(on));
        return true;
    });
    console.add_command("fullscreen", "fullscreen [on|off]", [&fe, on_off](engine::Console& c, Args a, std::string_view) {
        bool on = false;
        if (!on_off(c, a, "fullscreen", fe.window().fullscreen(), on)) return false;
        if (!a.empty()) fe.window().set_fullscreen(on);
        c.result(engine::Value(on));
        return true;
    });
}

/// The menus' settings reach the window and the sound through this.
class WindowDisplay : public game::DesktopDisplay {
public:
    WindowDisplay(engine::Engine& eng, engine::ui::FrontEnd& fe) : eng_(eng), fe_(fe) {}
    void set_fullscreen(bool on) override { fe_.window().set_fullscreen(on); }
    void set_vsync(bool on) override { fe_.window().set_vsync(on); }
    void set_master_volume(float v) override {
        // A run without an audio system ignores the volume.
        if (auto* a = eng_.system<engine::audio::AudioSystem>()) a->device().set_master_volume(v);
    }
    // The open window keeps its size; a stored size is read by apply_stored_window when a window
    // is next opened.
    void set_window_size(int w, int h) override {
        engine::log::info("window: " + std::to_string(w) + "x" + std::to_string(h) + " from the next start");
    }
    void keep_screen_awake(bool on) override { fe_.window().keep_screen_awake(on); }

private:
    engine::Engine& eng_;
    engine::ui::FrontEnd& fe_;
};

/// The stored desktop settings where the command line says nothing.
void apply_stored_window(const engine::store::SettingsStore& store, const Options& o, engine::ui::FrontEndConfig& cfg) {
    // The test is whether the option was given, not its value, so an explicit "off" on the command
    // line also wins over a stored "yes".
    if (!o.fullscreen)
        cfg.window.fullscreen = game::keys::get(store, game::keys::desktop_fullscreen) == game::keys::yes;
    if (!o.window_size) {
        const std::string size = game::keys::get(store, game::keys::desktop_window_size);
        Options parsed;
        std::string ignored;
        // The stored text goes through the command line's own parser, so both accept the same
        // forms. Text that does not parse leaves the default width and height in place, and its
        // error message is dropped.
        if (parse_options({"--window", size}, parsed, ignored) && parsed.window_size) {
            cfg.window.width = parsed.window_size->first;
            cfg.window.height = parsed.window_size->second;
        }
    }
}

}  // namespace

int run_windowed(engine::Engine& eng, engine::store::SettingsStore& store, const Options& o) {
    engine::ui::FrontEndConfig cfg;
    cfg.window.fullscreen = o.fullscreen.value_or(false);
    if (o.window_size) {
        cfg.window.width = o.window_size->first;
        cfg.window.height = o.window_size->second;
    }
    // A script's window is the one it asks for (screenshots of a known size).
    if (o.exec_file.empty()) apply_stored_window(store, o, cfg);
    std::string error;
    // The front end is declared ahead of the display adapter and the console, which refer to it,
    // so it is destroyed after them on every return.
    auto fe = engine::ui::FrontEnd::open(eng, cfg, &error);
    if (!fe) {
        std::fprintf(stderr, "longshot: %s\n", error.c_str());
        return 1;
    }
    engine::log::info("renderer: " + fe->window().gl_description());
    connect_window_gamepad(eng, fe->window());
    WindowDisplay display(eng, *fe);
    game::install_desktop_display(&display);
    // Declared after the display, so it is destroyed first: whichever return is taken, the
    // installed pointer is cleared while the display still exists.
    struct Uninstall {
        ~Uninstall() { game::install_desktop_display(nullptr); }
    } uninstall;
    game::desktop_settings_panel::apply_stored(eng);

    // The console opens with the backquote key; its output is shown in the window
    // (and printed, for a script run with --exec).
    const bool scripted = !o.exec_file.empty();
    // The console needs its output callback before the console window can exist, since that window
    // is built from the console. The callback therefore looks through this pointer, and lines
    // written before it is set appear only on standard output, and only for a script.
    engine::ConsoleWindow* window_ptr = nullptr;
    engine::Console console(eng, &store, [&window_ptr, scripted](const std::string& line) {
        if (window_ptr) window_ptr->add_line(line);
        if (scripted) std::cout << line << '\n';
    });
    add_console_commands(console);
    add_window_commands(console, *fe, store);
    // After the console exists, so a script sees the choice in its log lines.
    const engine::render::PresetChoice graphics = apply_graphics(eng, *fe, store, o);
    // The bench returns before the frame counter, the console overlay and the first scene are set
    // up, so none of them is part of what it measures.
    if (o.bench_window)
        return run_window_bench(eng, *fe, o,
                                std::string(engine::render::preset_name(graphics.preset)) + " (" + graphics.reason + ")");
    fe->show_frame_rate(frame_rate_wanted(store));
    engine::ConsoleWindow console_window(console);
    window_ptr = &console_window;
    fe->set_overlay([&console_window] { console_window.draw(); });

    if (!load_first_scene(eng, o)) {
        std::fprintf(stderr, "longshot: the first scene could not be loaded (see the log)\n");
        return 1;
    }
    // Attract mode: the demo player plays the level in the window.
    if (o.autoplay) {
        if (auto* in = eng.system<engine::input::InputSystem>()) game::install_demo(eng, in->state());
        eng.create_object("demo_player")->add_component<game::demo_player>();
    }

    // A script steps its own frames, so the frame limit, the function keys and the attract and
    // campaign hooks of the loop below do not apply to it.
    if (scripted) return run_windowed_script(eng, *fe, console, o);

    auto* input = eng.system<engine::input::InputSystem>();
    AttractLoop attract;
    // The whole game played through the menus and shops, as it would be headless.
    game::demo_campaign campaign({}, [](const std::string& line) { engine::log::info("campaign: " + line); });
    const auto started = std::chrono::steady_clock::now();
    long frame = 0;
    // -1 means no limit. The count is compared after a frame is stepped, so a limit of 0 still
    // draws one frame: frame becomes 1, and 1 >= 0 ends the loop.
    const long last = o.frames.value_or(-1);
    // The quit request is tested first, so a quit asked for during a frame ends the loop without
    // pumping the window again.
    while (!eng.quit_requested() && fe->pump()) {
        if (input && input->state().key_pressed("`")) console_window.toggle();
        if (input && input->state().key_pressed("f3")) set_frame_rate_shown(*fe, store, !fe->frame_rate_shown());
        // Read once per frame so that the engine step and the attract loop advance by the same
        // time.
        const float frame_seconds = fe->frame_seconds();
        eng.step_frame(frame_seconds);
        if (o.autoplay) attract.after_frame(eng, frame_seconds);
        if (o.campaign) campaign.after_frame(eng);
        ++frame;
        const bool final_frame = last >= 0 && frame >= last;
        // The capture is requested after the step and before present, so it belongs to the final
        // frame. With a limit of 10 it is asked for once frame 10 has been stepped, and the loop
        // breaks only after that frame is presented.
        if (final_frame && !o.screenshot.empty()) {
            if (auto* r = eng.system<engine::render::RenderSystem>()) {
                std::string shot_error;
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
    // Guards the division below. The rate is cut to a whole number: 599 frames in 10 s is logged
    // as 59.
    if (seconds > 0)
        engine::log::info("windowed: " + std::to_string(frame) + " frames in " + std::to_string(seconds) + " s (" +
                          std::to_string(int(frame / seconds)) + " frames per second)");
    eng.quit();
    return 0;
}

}  // namespace app
