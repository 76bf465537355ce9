// Renders the demo level with 30 soldiers in view for 600 frames at 1280x720 and
// prints frames per second and the 99th-percentile frame time. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" longshot_render_bench
// (on Mesa's software renderer set LP_NUM_THREADS=2 to measure two cores).
#include "render/demo_scene.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// CPU seconds used by every thread of this process (the software renderer's too).
double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void run(benchmark::State& state, bool shadows, float render_scale) {
    using namespace engine;
    std::string error;
    window::WindowConfig wc;
    wc.title = "Longshot render benchmark";
    wc.vsync = false;
    auto win = window::Window::open(wc, &error);
    if (!win) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    render::RendererConfig rc;
    rc.render_scale = render_scale;
    auto renderer = render::Renderer::create(rc, &error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    render::ModelLibrary models(*renderer);
    render::demo::DemoOptions opt;
    opt.soldiers = 30;
    opt.shadows = shadows;
    auto scene = render::demo::DemoScene::create(models, opt, &error);
    if (!scene) {
        state.SkipWithError(error.c_str());
        return;
    }
    input::InputState in;
    render::Frame frame;
    render::RenderList list;
    const glm::ivec2 size = win->drawable_size();
    // As a game runs: swaps pace the frames and the software renderer may work on
    // one frame while the next is being prepared. LONGSHOT_BENCH_FINISH=1 waits for
    // every frame to complete instead (latency rather than throughput).
    const bool finish_each_frame = std::getenv("LONGSHOT_BENCH_FINISH") != nullptr;
    for (auto _ : state) {
        std::vector<double> ms;
        ms.reserve(600);
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = cpu_seconds();
        for (int i = 0; i < 600; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            win->pump(in);
            scene->update(1.0f / 60.0f);
            scene->build_frame(frame, list);
            renderer->render(frame, size);
            win->swap();
            if (finish_each_frame) glFinish();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu_ms = (cpu_seconds() - cpu_start) * 1000.0 / 600.0;
        std::sort(ms.begin(), ms.end());
        const double p99 = ms[static_cast<size_t>(ms.size() * 0.99) - 1];
        state.counters["fps"] = 600.0 / total;
        state.counters["p99_ms"] = p99;
        state.counters["cpu_ms_per_frame"] = cpu_ms;
        state.counters["draw_calls"] = renderer->stats().draw_calls;
        state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
        // On a shared machine the wall clock includes waiting for other work; the CPU
        // time per frame (all threads) shows the cost itself.
        std::printf("%s, view at %.0f%%: %dx%d, 30 soldiers, 600 frames: %.1f frames per second, 99th percentile "
                    "%.2f ms, %.2f CPU ms per frame (all threads), %d draw calls\n",
                    shadows ? "shadows on" : "shadows off", render_scale * 100.0f, size.x, size.y, 600.0 / total, p99,
                    cpu_ms, renderer->stats().draw_calls);
    }
}

void BM_Level30Soldiers(benchmark::State& state) { run(state, true, 1.0f); }
void BM_Level30SoldiersNoShadows(benchmark::State& state) { run(state, false, 1.0f); }

}  // namespace

BENCHMARK(BM_Level30Soldiers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level30SoldiersNoShadows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
