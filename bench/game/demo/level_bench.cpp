// Whole-level figures with the demo player at the controls, headless, as the
// program runs them:
//   LevelAutoplay/N  frames per wall-clock second and microseconds per frame
//                    (median, 99th percentile) over a whole autoplayed level
//   LevelLoad/N      the level ready to play: its scene loaded and its navmesh in place, ms
//   PeakMemory/N     peak resident memory of a fresh process playing level N, MB
//   Soak/100         a hundred levels in one process: memory after 10 and after 100
// LONGSHOT_BENCH_ASSETS points the runs at another asset folder;
// LONGSHOT_BENCH_SECONDS bounds each level's game time (default 900).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/modules.h"
#include "app/options.h"
#include "game/core/level_entry.h"
#include "platform/nav/nav_system.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace {

using Clock = std::chrono::steady_clock;

double max_seconds() {
    const char* s = std::getenv("LONGSHOT_BENCH_SECONDS");
    return s && *s ? std::atof(s) : 900.0;
}

/// The program's engine: every type, every service, headless, an in-memory store.
struct Program {
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;

    explicit Program(uint64_t seed) {
        engine::EngineConfig cfg;
        if (const char* a = std::getenv("LONGSHOT_BENCH_ASSETS"); a && *a) cfg.assets_dir = a;
        cfg.seed = seed;
        cfg.headless = true;
        eng = std::make_unique<engine::Engine>(cfg);
        eng->set_store(&store);
        app::Options o;
        o.headless = true;
        app::register_all_types(engine::Registry::instance());
        app::install_services(*eng, o);
        app::connect_input(*eng);
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * double(v.size() - 1) + 0.5))];
}

void LevelAutoplay(benchmark::State& state) {
    const int level = int(state.range(0));
    std::vector<double> us;
    std::string line;
    double wall = 0.0;
    for (auto _ : state) {
        Program p{static_cast<uint64_t>(level)};
        us.clear();
        us.reserve(60000);
        Clock::time_point last, start;
        // The clock starts once the level has loaded (frame 0): loading is LevelLoad's.
        line = app::play_level(*p.eng, level, max_seconds(), -1, [&](long frame) {
            const auto now = Clock::now();
            if (frame == 0) start = now;
            else us.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            last = now;
        });
        wall = std::chrono::duration<double>(last - start).count();
    }
    const double fps = wall > 0.0 ? double(us.size()) / wall : 0.0;
    state.counters["frames"] = double(us.size());
    state.counters["fps"] = fps;
    state.counters["us_median"] = percentile(us, 0.5);
    state.counters["us_p99"] = percentile(us, 0.99);
    state.counters["us_worst"] = percentile(us, 1.0);
    std::printf("level %d (seed %d): %zu frames, %.0f frames/s, %.1f us/frame median, %.1f p99, %.1f worst\n  %s\n",
                level, level, us.size(), fps, percentile(us, 0.5), percentile(us, 0.99), percentile(us, 1.0),
                line.c_str());
}

void LevelLoad(benchmark::State& state) {
    const int level = int(state.range(0));
    std::vector<double> ms;
    for (auto _ : state) {
        Program p(1);
        const auto t0 = Clock::now();
        // Ready to play: the scene loaded and its navmesh in place (baked or built).
        bool ok = game::start_level(*p.eng, level);
        if (auto* nav = p.eng->system<engine::nav::NavSystem>(); ok && nav) ok = nav->ensure_built();
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        state.SetIterationTime(took / 1000.0);
        if (!ok) state.SkipWithError("the level scene did not load");
        ms.push_back(took);
    }
    state.counters["ms_median"] = percentile(ms, 0.5);
    state.counters["ms_max"] = percentile(ms, 1.0);
    std::printf("level %d load: %.1f ms median, %.1f ms max\n", level, percentile(ms, 0.5), percentile(ms, 1.0));
}

void PeakMemory(benchmark::State& state) {
    const int level = int(state.range(0));
    double peak_mb = 0.0;
    for (auto _ : state) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The child is a fresh run of one level; its peak is the level's.
            Program p{static_cast<uint64_t>(level)};
            app::play_level(*p.eng, level, max_seconds());
            _exit(0);
        }
        int status = 0;
        rusage use{};
        if (child < 0 || wait4(child, &status, 0, &use) < 0 || !WIFEXITED(status)) {
            state.SkipWithError("the level run did not finish");
            break;
        }
        peak_mb = double(use.ru_maxrss) / 1024.0;  // Linux reports kilobytes
    }
    state.counters["peak_MB"] = peak_mb;
    std::printf("level %d peak resident memory: %.1f MB\n", level, peak_mb);
}

/// Resident memory of this process now, MB (Linux /proc/self/statm).
double resident_mb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A hundred levels in one process, as a long session plays them (1 to 30, then
// again): the memory after the first ten against after all hundred shows any
// growth per level. Under SANITIZE=1 it is the long run the sanitizers watch.
void Soak(benchmark::State& state) {
    const int levels = int(state.range(0));
    double after_ten = 0.0, after_all = 0.0;
    int won = 0;
    for (auto _ : state) {
        Program p{1};
        for (int i = 0; i < levels; ++i) {
            const int level = i % 30 + 1;
            const std::string line = app::play_level(*p.eng, level, max_seconds());
            if (line.find("\"victory\"") != std::string::npos) ++won;
            if (std::getenv("LONGSHOT_SOAK_LINES")) std::printf("  %s\n", line.c_str());
            if (i + 1 == 10) after_ten = resident_mb();
        }
        after_all = resident_mb();
    }
    state.counters["won"] = won;
    state.counters["MB_after_10"] = after_ten;
    state.counters["MB_after_all"] = after_all;
    std::printf("soak: %d levels in one process, %d won; resident %.1f MB after 10, %.1f MB after %d (%.3f MB per level)\n",
                levels, won, after_ten, after_all, levels, (after_all - after_ten) / double(levels - 10));
}

struct Quiet {
    Quiet() { engine::log::set_stderr_enabled(false); }
} quiet;

}  // namespace

BENCHMARK(LevelAutoplay)->Arg(1)->Arg(15)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelLoad)->Arg(1)->Arg(15)->Arg(30)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Soak)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
