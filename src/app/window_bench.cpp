// The windowed bench; see window_bench.h.
#include "app/window_bench.h"

#include "app/options.h"
#include "game/core/level_entry.h"
#include "game/demo/demo_module.h"
#include "game/demo/demo_player.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/baseline_quad.h"
#include "platform/render/model_library.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/front_end.h"
#include "platform/window/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Frames drawn before timing starts: shaders, textures and meshes made on first use.
constexpr int kWarmUpFrames = 60;
constexpr long kDefaultFrames = 600;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr long kFloorFrames = 120;
constexpr const char* kFloorLine = "floor: %lf MB resident";

// CPU seconds of every thread of this process (the software renderer's too):
// steadier than the wall clock on a machine doing other work.
double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

/// Times `frames` calls of `frame` after `warm_up` untimed ones: each frame from
/// the end of the one before (what a player sees between two pictures).
FrameFigures time_frames(int warm_up, long frames, const std::function<bool()>& frame) {
    for (int i = 0; i < warm_up; ++i)
        if (!frame()) return {};
    std::vector<double> ms;
    std::vector<std::pair<long, double>> slow;
    ms.reserve(static_cast<size_t>(frames));
    const auto start = Clock::now();
    const double cpu_start = cpu_seconds();
    auto last = start;
    for (long i = 0; i < frames; ++i) {
        if (!frame()) break;
        const auto now = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        if (ms.back() > kFrameBudgetMs) slow.emplace_back(i, ms.back());
        last = now;
    }
    FrameFigures f = summarise_frames(ms);
    f.slow = std::move(slow);
    const double total = ms_since(start);
    if (!ms.empty()) f.cpu_ms = (cpu_seconds() - cpu_start) * 1000.0 / static_cast<double>(ms.size());
    f.fps = total > 0 && !ms.empty() ? static_cast<double>(ms.size()) * 1000.0 / total : 0.0;
    return f;
}

/// The process's peak resident memory in MB (VmHWM), 0 when unknown.
double peak_resident_mb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

/// Runs this program as `--bench-floor` in a window of `size` and reads the
/// figure it prints; 0 when it fails (the bench then says so).
double window_floor_mb(glm::ivec2 size) {
    int out[2];
    if (pipe(out) != 0) return 0.0;
    const std::string window = std::to_string(size.x) + "x" + std::to_string(size.y);
    std::string self = "/proc/self/exe", flag = "--bench-floor", window_flag = "--window";
    char* argv[] = {self.data(), flag.data(), window_flag.data(), const_cast<char*>(window.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0.0;
    double mb = 0.0;
    const size_t at = text.find("floor: ");
    return at != std::string::npos && std::sscanf(text.c_str() + at, kFloorLine, &mb) == 1 ? mb : 0.0;
}

/// "none", or each slow frame as "INDEX: MS" (the first few, then how many more).
std::string slow_frames_text(const std::vector<std::pair<long, double>>& slow) {
    constexpr size_t kListed = 16;
    if (slow.empty()) return "none";
    std::string text;
    char item[48];
    for (size_t i = 0; i < slow.size() && i < kListed; ++i) {
        std::snprintf(item, sizeof item, "%s%ld: %.1f", i ? ", " : "", slow[i].first, slow[i].second);
        text += item;
    }
    if (slow.size() > kListed) text += " and " + std::to_string(slow.size() - kListed) + " more";
    return text;
}

}  // namespace

FrameFigures summarise_frames(std::vector<double> ms) {
    FrameFigures f;
    if (ms.empty()) return f;
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    f.median_ms = n % 2 ? ms[n / 2] : 0.5 * (ms[n / 2 - 1] + ms[n / 2]);
    // The nearest-rank percentile: the frame that 99 % of frames are no slower than.
    const size_t rank = (n * 99 + 99) / 100;
    f.p99_ms = ms[std::clamp(rank, size_t{1}, n) - 1];
    f.worst_ms = ms.back();
    f.over_budget = static_cast<long>(ms.end() - std::upper_bound(ms.begin(), ms.end(), kFrameBudgetMs));
    double sum = 0.0;
    for (double v : ms) sum += v;
    f.fps = sum > 0 ? static_cast<double>(n) * 1000.0 / sum : 0.0;
    return f;
}

int run_window_bench(engine::Engine& eng, engine::ui::FrontEnd& fe, const Options& o, const std::string& preset) {
    const int level = o.bench_window;
    const long frames = o.frames.value_or(kDefaultFrames);
    // Frames as fast as the renderer draws them, whatever the stored setting.
    fe.window().set_vsync(false);
    const auto load_start = Clock::now();
    if (!game::start_level(eng, level)) {
        std::fprintf(stderr, "longshot: --bench-window: level %d does not load (see the log)\n", level);
        return 1;
    }
    const double loaded_ms = ms_since(load_start);
    if (auto* in = eng.system<engine::input::InputSystem>()) game::install_demo(eng, in->state());
    eng.create_object("demo_player")->add_component<game::demo_player>();

    const glm::ivec2 size = fe.window().drawable_size();
    std::printf("bench-window: level %d at %dx%d, graphics %s, %ld frames after %d to warm up\n", level, size.x,
                size.y, preset.c_str(), frames, kWarmUpFrames);
    std::fflush(stdout);
    bool open = true;
    long drawn = 0;
    double ready_ms = 0.0;
    auto* rs = eng.system<engine::render::RenderSystem>();
    const FrameFigures lvl = time_frames(kWarmUpFrames, frames, [&] {
        if (!(open = fe.pump())) return false;
        eng.step_frame(1.0f / 60.0f);
        // --screenshot: the last timed frame, to see what was measured.
        if (++drawn == kWarmUpFrames + frames && !o.screenshot.empty() && rs) rs->request_screenshot(o.screenshot, nullptr);
        fe.present();
        // Ready: the scene loaded and its first frame shown (the navmesh and the
        // pictures of the scene are made in it).
        if (drawn == 1) ready_ms = ms_since(load_start);
        return true;
    });
    const engine::render::FrameStats stats = fe.renderer().stats();
    const double peak_mb = peak_resident_mb();
    const auto pictures = rs && rs->library() ? rs->library()->texture_counts() : engine::render::ModelLibrary::TextureCounts{};

    // The level entered again, as a player does from the menus after a first
    // level: the shaders and pictures are made by now.
    double again_ms = 0.0;
    if (open) {
        const auto again_start = Clock::now();
        if (!game::start_level(eng, level)) {
            std::fprintf(stderr, "longshot: --bench-window: level %d does not load again (see the log)\n", level);
            return 1;
        }
        if ((open = fe.pump())) {
            eng.step_frame(1.0f / 60.0f);
            fe.present();
        }
        again_ms = ms_since(again_start);
    }

    std::string error;
    auto quad = engine::render::BaselineQuad::create(&error);
    if (!quad) {
        std::fprintf(stderr, "longshot: --bench-window: the baseline cannot be drawn: %s\n", error.c_str());
        return 1;
    }
    const FrameFigures base = time_frames(kWarmUpFrames, frames, [&] {
        if (!open || !(open = fe.pump())) return false;
        quad->draw(fe.window().drawable_size());
        fe.window().swap();
        return true;
    });

    std::printf("level %d: %.1f fps, median %.2f ms, p99 %.2f ms, worst %.2f ms, %ld over 16.7 ms, %.2f CPU ms a frame "
                "(%d draw calls, %ld triangles in the last frame)\n",
                level, lvl.fps, lvl.median_ms, lvl.p99_ms, lvl.worst_ms, lvl.over_budget, lvl.cpu_ms, stats.draw_calls,
                stats.triangles);
    std::printf("slow frames of level %d (frame: ms): %s\n", level, slow_frames_text(lvl.slow).c_str());
    std::printf("baseline: %.1f fps, median %.2f ms, p99 %.2f ms, worst %.2f ms, %ld over 16.7 ms, %.2f CPU ms a frame "
                "(one textured quad over the window)\n",
                base.fps, base.median_ms, base.p99_ms, base.worst_ms, base.over_budget, base.cpu_ms);
    std::printf("ratio: %.3f of the baseline's frame rate (median frame %.1f times the baseline's)\n",
                base.fps > 0 ? lvl.fps / base.fps : 0.0, base.median_ms > 0 ? lvl.median_ms / base.median_ms : 0.0);
    std::printf("level ready: %.1f ms (the scene loaded in %.1f ms and its first frame shown); entered again: %.1f ms\n",
                ready_ms, loaded_ms, again_ms);
    std::printf("pictures: %d made on the texture worker, %d by their first use alongside it, %d unannounced\n",
                pictures.on_worker, pictures.beside_worker, pictures.unannounced);
    // After the timed runs, so that its start-up does not share their cores.
    const double floor_mb = window_floor_mb(size);
    if (floor_mb > 0)
        std::printf("peak memory: %.1f MB resident; a window drawing only the baseline quad: %.1f MB (a process "
                    "of its own); the game's own: %.1f MB\n",
                    peak_mb, floor_mb, peak_mb - floor_mb);
    else
        std::printf("peak memory: %.1f MB resident (the floor could not be measured: see --bench-floor)\n", peak_mb);
    std::fflush(stdout);
    eng.quit();
    return open ? 0 : 1;
}

int run_window_floor(const Options& o) {
    engine::window::WindowConfig config;
    if (o.window_size) {
        config.width = o.window_size->first;
        config.height = o.window_size->second;
    }
    config.vsync = false;
    std::string error;
    auto window = engine::window::Window::open(config, &error);
    auto quad = window ? engine::render::BaselineQuad::create(&error) : nullptr;
    if (!quad) {
        std::fprintf(stderr, "longshot: --bench-floor: %s\n", error.c_str());
        return 1;
    }
    engine::input::InputState input;
    const long frames = o.frames.value_or(kFloorFrames);
    for (long i = 0; i < frames; ++i) {
        if (window->pump(input).quit) break;
        quad->draw(window->drawable_size());
        window->swap();
    }
    const glm::ivec2 size = window->drawable_size();
    std::printf("floor: %.1f MB resident (a %dx%d window drawing one textured quad, %ld frames)\n", peak_resident_mb(),
                size.x, size.y, frames);
    return 0;
}

}  // namespace app
