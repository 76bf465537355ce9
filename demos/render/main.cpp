// longshot_render_demo: opens a window and shows a small level-like scene with
// the first-person rifle and a HUD. With --screenshot it renders a fixed number
// of frames at a fixed step, writes the last one as a PNG and exits.
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "render/demo_scene.h"
#include "render/hud.h"
#include "platform/render/renderer.h"
#include "platform/scene/json_scene_source.h"
#include "platform/scene/loader.h"
#include "platform/core/registry.h"
#include "platform/core/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/ui/front_end.h"
#include "platform/ui/imgui_layer.h"
#include "platform/ui/ui_module.h"
#include "platform/window/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Turns the command line into an Args, then draws either a JSON scene through the engine or the
// built-in demo scene with its HUD. Both paths open a window and loop until it is closed or the
// frame count is reached. A screenshot run steps a fixed 1/60 second per frame, so its picture
// does not depend on the machine's speed. The exit code is 0 on success, 1 when parsing, setup or
// writing fails, and 2 when the renderer counted GL errors.
struct Args {
    std::string screenshot;
    int frames = 0;  // 0: run until closed
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool scope = false;
    bool shadows = true;
    bool check_gl = false;
    int soldiers = 8;
    std::string weapon = "fp_sniper_rifle";
    bool view = false;
    float view_values[5] = {0, 0, 0, 0, 0};
    std::string scene;  // a scene file drawn through the engine's components instead
};

void usage() {
    std::puts(
        "usage: longshot_render_demo [options]\n"
        "  --screenshot PATH   write the last frame as a PNG and exit\n"
        "  --frames N          frames to render (default 60 with --screenshot, else until closed)\n"
        "  --width W --height H  window size (default 1280x720)\n"
        "  --fullscreen | --windowed\n"
        "  --scope             start with the scope raised\n"
        "  --no-shadows        sun shadows off\n"
        "  --soldiers N        soldiers in the scene (default 8)\n"
        "  --weapon NAME       fp_sniper_rifle, fp_auto_gun or fp_rocket_launcher\n"
        "  --view X Y Z YAW PITCH  look from this point (metres, degrees)\n"
        "  --scene FILE        draw a JSON scene through the engine's components\n"
        "  --check-gl          check for OpenGL errors after every pass");
}

// Stops at the first bad option with `error` set, and options before it have already been stored
// in `a`. When an option is repeated the later one wins, so --fullscreen --windowed ends up
// windowed.
bool parse(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        // Advances the loop's own `i`, so the main loop does not see the value as an option. The
        // argument is taken as it stands, even with a leading dash, which is what lets --view
        // accept negative coordinates.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = k + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](int& out, int lo, int hi) {
            const char* v = value("a number");
            if (!v) return false;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            // A non-zero *end means text was left over, as in "12x". The range is tested while the
            // value is still a long, so a huge number, which strtol clamps, is refused before the
            // cast to int.
            if (*end || n < lo || n > hi) {
                error = k + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
                return false;
            }
            out = static_cast<int>(n);
            return true;
        };
        if (k == "--help" || k == "-h") {
            usage();
            std::exit(0);
        } else if (k == "--screenshot") {
            const char* v = value("a file path");
            if (!v) return false;
            a.screenshot = v;
        } else if (k == "--frames") {
            // The lower limit of 1 keeps 0 free to mean that no count was given.
            if (!number(a.frames, 1, 1000000)) return false;
        } else if (k == "--width") {
            if (!number(a.width, 64, 8192)) return false;
        } else if (k == "--height") {
            if (!number(a.height, 64, 8192)) return false;
        } else if (k == "--soldiers") {
            if (!number(a.soldiers, 0, 500)) return false;
        } else if (k == "--weapon") {
            const char* v = value("a model name");
            if (!v) return false;
            a.weapon = v;
        } else if (k == "--scene") {
            const char* v = value("a scene file");
            if (!v) return false;
            a.scene = v;
        } else if (k == "--view") {
            // Each pass consumes one more argument, so --view 1 2 3 at the end of the line fails
            // on the fourth. `view` is set only after all five have parsed.
            for (float& f : a.view_values) {
                const char* v = value("five numbers");
                if (!v) return false;
                char* end = nullptr;
                f = std::strtof(v, &end);
                if (*end) {
                    error = "--view needs five numbers";
                    return false;
                }
            }
            a.view = true;
        } else if (k == "--fullscreen") {
            a.fullscreen = true;
        } else if (k == "--windowed") {
            a.fullscreen = false;
        } else if (k == "--scope") {
            a.scope = true;
        } else if (k == "--no-shadows") {
            a.shadows = false;
        } else if (k == "--check-gl") {
            a.check_gl = true;
        } else {
            error = "unknown option " + k + " (see --help)";
            return false;
        }
    }
    // Done after the loop so that the order of --screenshot and --frames does not matter. Without
    // it the count would stay 0, the loop would be endless and no frame would be the last one to
    // save.
    if (!a.screenshot.empty() && a.frames == 0) a.frames = 60;
    return true;
}

// Returns the exit code so that callers can report and leave in one statement.
int fail(const std::string& text) {
    std::fprintf(stderr, "longshot_render_demo: %s\n", text.c_str());
    return 1;
}

// The same picture made the way the game makes it: scene objects with Camera,
// MeshRenderer, Light, RenderSettings, UIRect, Button... components.
int run_scene(const Args& args) {
    using namespace engine;
    std::string text, error;
    // Read before the front end opens, so a wrong path fails without a window appearing.
    if (!loader::read_file(args.scene, text)) return fail("cannot read scene file " + args.scene);
    Engine eng;
    eng.set_scene_source(std::make_shared<JsonSceneSource>());
    // The component types go into the registry before the scene text that uses them is loaded.
    render::register_render_types(Registry::instance());
    ui::register_ui_types(Registry::instance());
    ui::FrontEndConfig fc;
    fc.window.title = "Longshot renderer demo";
    fc.window.width = args.width;
    fc.window.height = args.height;
    fc.window.fullscreen = args.fullscreen;
    // A capture does not wait for the display, since its time step is fixed anyway.
    fc.window.vsync = args.screenshot.empty();
    fc.check_gl_errors = args.check_gl;
    auto fe = ui::FrontEnd::open(eng, fc, &error);
    if (!fe) return fail(error);
    if (!eng.load_scene_from_text(args.scene, text)) return fail("the scene " + args.scene + " does not load");
    for (int n = 0; args.frames == 0 || n < args.frames; ++n) {
        if (!fe->pump()) break;
        eng.step_frame(args.screenshot.empty() ? fe->frame_seconds() : 1.0f / 60.0f);
        // The request is the last operand, so short-circuiting makes it only on the final frame,
        // after the step and before present. With 60 frames that is n = 59.
        if (args.frames != 0 && n + 1 == args.frames && !args.screenshot.empty() &&
            !eng.system<render::RenderSystem>()->request_screenshot(args.screenshot, &error))
            return fail(error);
        fe->present();
    }
    const int errors = fe->renderer().gl_error_count();
    if (args.check_gl) log::info("render: GL errors: " + std::to_string(errors));
    return errors == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    Args args;
    std::string error;
    if (!parse(argc, argv, args, error)) return fail(error);
    // This path has its own window and loop. Of the options, it uses the scene, size, fullscreen,
    // frame count, screenshot and GL check; the soldier, weapon, view, scope and shadow settings
    // have no effect there.
    if (!args.scene.empty()) return run_scene(args);

    window::WindowConfig wc;
    wc.title = "Longshot renderer demo";
    wc.width = args.width;
    wc.height = args.height;
    wc.fullscreen = args.fullscreen;
    wc.vsync = args.screenshot.empty();
    // The window comes first because the renderer needs its GL context. Locals are destroyed in
    // reverse order, so the HUD layer, scene, models and renderer all go before the window.
    auto win = window::Window::open(wc, &error);
    if (!win) return fail(error);
    log::info("render: " + win->gl_description());
    win->keep_screen_awake(true);

    render::RendererConfig rc;
    // Without --check-gl the config keeps its own default, which is why the later checks test
    // rc.check_errors and not args.
    if (args.check_gl) rc.check_errors = true;
    auto renderer = render::Renderer::create(rc, &error);
    if (!renderer) return fail(error);
    render::ModelLibrary models(*renderer);

    render::demo::DemoOptions opt;
    opt.soldiers = args.soldiers;
    opt.weapon = args.weapon;
    opt.scoped = args.scope;
    opt.shadows = args.shadows;
    opt.custom_view = args.view;
    opt.view_position = {args.view_values[0], args.view_values[1], args.view_values[2]};
    auto scene = render::demo::DemoScene::create(models, opt, &error);
    if (!scene) return fail(error);
    // Without --view the scene keeps its own starting direction.
    if (args.view) scene->look(args.view_values[3], args.view_values[4]);

    auto imgui = ui::ImGuiLayer::create(*win, ui::FontConfig{}, &error);
    if (!imgui) return fail(error);
    render::demo::Hud hud;
    hud.build(models);
    // Must follow build, which ends by lowering the scope.
    hud.set_scoped(args.scope);

    input::InputState in;
    render::Frame frame;
    render::RenderList list;
    const float fixed_dt = 1.0f / 60.0f;
    // Taken just before the loop so that loading time does not count in the first frame's dt.
    double last = win->seconds();
    for (int n = 0; args.frames == 0 || n < args.frames; ++n) {
        const auto pumped = win->pump(in);
        // Leaves before drawing, so a screenshot run that is closed early writes no file.
        if (pumped.quit || in.key_pressed("escape")) break;
        const double now = win->seconds();
        const float dt = args.screenshot.empty() ? static_cast<float>(now - last) : fixed_dt;
        last = now;

        // Read every frame so that layout, rendering and the screenshot agree on one size after a
        // resize.
        const glm::ivec2 size = win->drawable_size();
        hud.canvas.begin_frame();
        hud.canvas.layout(glm::vec2(size));
        // Runs after layout so that input meets this frame's rectangles, and before the scene
        // update so that a button press shows in the same frame.
        hud.canvas.process_input(in, dt);
        if (in.key_pressed("mouse 1")) hud.set_scoped(!hud.scoped);
        // Dragging anywhere but on a control turns the view, slower when scoped.
        for (int i = 0; i < in.touch_count(); ++i) {
            const input::Touch& t = in.touch(i);
            // position - delta is where the touch was before this movement, so a drag just leaving
            // a control does not turn the view. A movement of 100 turns it 12 degrees, or 2 when
            // scoped.
            if (t.phase == input::TouchPhase::Moved && !hud.canvas.over_control(t.position - t.delta))
                scene->turn(t.delta.x * (hud.scoped ? 0.02f : 0.12f), t.delta.y * (hud.scoped ? 0.02f : 0.12f));
        }
        // The HUD owns the scope state; the scene receives a copy each frame.
        scene->set_scoped(hud.scoped);
        // Counts 5 down to 0 and starts again on the sixth shot: 7 shots give 7 % 6 = 1 and show
        // 4.
        hud.canvas.set_text(hud.ammo, std::to_string(std::max(0, 5 - hud.shots % 6)) + " | 25");

        scene->update(dt);
        scene->build_frame(frame, list);
        renderer->render(frame, size);
        // The HUD is drawn after the scene so that it lies on top.
        imgui->begin_frame();
        imgui->draw(hud.canvas, *renderer);
        imgui->end_frame();
        if (rc.check_errors) renderer->check_gl("frame end");

        const bool last_frame = args.frames != 0 && n + 1 == args.frames;
        if (last_frame && !args.screenshot.empty()) {
            // Read before the swap, after which the back buffer's contents are undefined. The HUD
            // is already drawn, so it is in the picture.
            const render::TextureData shot = renderer->read_pixels(size);
            if (!render::write_png(args.screenshot, shot, &error)) return fail(error);
            log::info("render: wrote " + args.screenshot + " (" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                      ", " + std::to_string(renderer->stats().draw_calls) + " draw calls, " +
                      std::to_string(renderer->stats().triangles) + " triangles)");
        }
        win->swap();
    }
    if (rc.check_errors) log::info("render: GL errors: " + std::to_string(renderer->gl_error_count()));
    return renderer->gl_error_count() == 0 ? 0 : 2;
}
