// Renders the demo level with 30 soldiers in view for 600 frames at 1280x720 with
// each graphics preset and prints frames per second and the 99th-percentile frame
// time. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" longshot_render_bench [--preset low|medium|high]
// (on Mesa's software renderer, `taskset -c 0,1` measures two cores). Without
// --preset every preset runs; other arguments go to Google Benchmark.
#include "render/demo_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/renderer_presets.h"
#include "platform/window/window.h"

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// CPU seconds used by every thread of this process (the software renderer's too).
double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void run(benchmark::State& state, engine::render::GraphicsPreset preset) {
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
    auto renderer = render::Renderer::create({}, &error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->set_quality(render::quality_of(preset));
    const render::GraphicsQuality q = renderer->quality();
    render::ModelLibrary models(*renderer);
    render::demo::DemoOptions opt;
    opt.soldiers = 30;
    opt.shadows = true;  // the preset decides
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
        std::printf("%s (%s): view at %.0f%%, shadows %d, msaa %d: %dx%d, 30 soldiers, 600 frames: %.1f frames per "
                    "second, 99th percentile %.2f ms, %.2f CPU ms per frame (all threads), %d draw calls\n",
                    std::string(render::preset_name(preset)).c_str(), renderer->gl_renderer().c_str(),
                    q.render_scale * 100.0f, q.shadow_map_size, q.msaa_samples, size.x, size.y, 600.0 / total, p99,
                    cpu_ms, renderer->stats().draw_calls);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using engine::render::GraphicsPreset;
    std::vector<GraphicsPreset> presets = {GraphicsPreset::Low, GraphicsPreset::Medium, GraphicsPreset::High};
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--preset") == 0 && i + 1 < argc) {
            const auto p = engine::render::preset_from_name(argv[++i]);
            if (!p) {
                std::fprintf(stderr, "longshot_render_bench: --preset needs low, medium or high, got '%s'\n", argv[i]);
                return 2;
            }
            presets = {*p};
        } else {
            rest.push_back(argv[i]);
        }
    }
    for (GraphicsPreset p : presets) {
        const std::string name = "BM_Level30Soldiers/" + std::string(engine::render::preset_name(p));
        benchmark::RegisterBenchmark(name.c_str(), [p](benchmark::State& s) { run(s, p); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
