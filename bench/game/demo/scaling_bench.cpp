// How a level frame's cost grows with the soldiers alive, headless:
//   Patrolling/N  level 30 with N extra soldiers in the field, nobody alarmed:
//                 they walk between their wander points and look around
//   Fighting/N    the same, every soldier alarmed before the first frame: they
//                 run to firing positions, hold them and shoot
//   RayCasts/N    Fighting/25 (34 alive) with N more ray casts a frame, from the
//                 player's view to the soldiers in turn, as sight and aim checks do
// Each prints microseconds per frame (median, p99) and per soldier alive; the
// ray-cast runs also the median cost of one ray.
// The player is kept alive (its damage is cleared each frame) so the soldiers go
// on fighting for every measured frame. The seed is fixed (1) and printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/modules.h"
#include "app/options.h"
#include "game/core/level_entry.h"
#include "game/player/player_damage_controller.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint64_t kSeed = 1;
constexpr int kLevel = 30;
constexpr int kWarmFrames = 120;  // the navmesh and the first decisions
constexpr int kFrames = 600;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * double(v.size() - 1) + 0.5))];
}

void SoldiersAlive(benchmark::State& state, bool alarmed, int extra, int rays) {
    std::vector<double> us, ray_us;
    size_t alive = 0;
    long hits = 0;
    for (auto _ : state) {
        engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
        engine::EngineConfig cfg;
        cfg.seed = kSeed;
        cfg.headless = true;
        engine::Engine eng(cfg);
        eng.set_store(&store);
        app::Options o;
        o.headless = true;
        app::register_all_types(engine::Registry::instance());
        app::install_services(eng, o);
        app::connect_input(eng);
        if (!game::start_level(eng, kLevel)) {
            state.SkipWithError("level 30 did not load");
            return;
        }
        if (auto* ui = eng.system<engine::ui::UiSystem>()) ui->press("/start_panel/start_button");
        // Extra soldiers in a grid across the field, in the player's view.
        const engine::TemplateRef soldier = eng.load_template("soldier_type_1");
        for (int i = 0; i < extra; ++i) {
            const glm::vec3 at(-40.0f + float(i % 10) * 8.0f, 0.0f, 60.0f + float(i / 10) * 6.0f);
            eng.instantiate(soldier, at, glm::quat(1, 0, 0, 0));
        }
        engine::GameObject* player = eng.find_with_tag("Player");
        auto* health = player ? player->get_component<game::player_damage_controller>() : nullptr;
        // As the first shot does: every soldier hears the alarm.
        if (alarmed && health) health->alarm_enemies();
        auto* physics = eng.system<engine::physics::PhysicsSystem>();
        us.clear();
        ray_us.clear();
        for (int f = 0; f < kWarmFrames + kFrames; ++f) {
            if (health) health->overall_damage = 0.0f;
            const auto t0 = Clock::now();
            eng.step_frame(1.0f / 60.0f);
            const auto t1 = Clock::now();
            if (rays > 0 && physics && player) {
                const std::vector<engine::GameObject*> soldiers = eng.find_all_with_tag("enemy_soldier");
                const glm::vec3 eye = player->transform().position() + glm::vec3(0.0f, 1.6f, 0.0f);
                for (int r = 0; r < rays && !soldiers.empty(); ++r) {
                    const glm::vec3 to = soldiers[size_t(r) % soldiers.size()]->transform().position() + glm::vec3(0, 1, 0);
                    const float d = glm::length(to - eye);
                    if (d > 0.0f && physics->raycast({eye, (to - eye) / d}, d + 1.0f)) ++hits;
                }
            }
            const auto t2 = Clock::now();
            if (f >= kWarmFrames) {
                us.push_back(std::chrono::duration<double, std::micro>(t2 - t0).count());
                if (rays > 0) ray_us.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / rays);
            }
        }
        alive = eng.find_all_with_tag("enemy_soldier").size();
    }
    const double median = percentile(us, 0.5);
    state.counters["alive"] = double(alive);
    state.counters["us_median"] = median;
    state.counters["us_p99"] = percentile(us, 0.99);
    state.counters["us_per_soldier"] = alive ? median / double(alive) : 0.0;
    if (rays > 0) {
        state.counters["rays"] = rays;
        state.counters["us_per_ray"] = percentile(ray_us, 0.5);
        benchmark::DoNotOptimize(hits);
        std::printf("rays %5d seed %llu, level %d, %3zu soldiers alive: %7.1f us/frame median, %7.1f p99, %5.2f us per "
                    "ray\n",
                    rays, static_cast<unsigned long long>(kSeed), kLevel, alive, median, percentile(us, 0.99),
                    percentile(ray_us, 0.5));
        return;
    }
    std::printf("%-10s seed %llu, level %d, %3zu soldiers alive: %7.1f us/frame median, %7.1f p99, %5.2f us per soldier\n",
                alarmed ? "fighting" : "patrolling", static_cast<unsigned long long>(kSeed), kLevel, alive, median,
                percentile(us, 0.99),
                alive ? median / double(alive) : 0.0);
}

struct Quiet {
    Quiet() { engine::log::set_stderr_enabled(false); }
} quiet;

}  // namespace

void Patrolling(benchmark::State& state) { SoldiersAlive(state, false, int(state.range(0)), 0); }
void Fighting(benchmark::State& state) { SoldiersAlive(state, true, int(state.range(0)), 0); }
void RayCasts(benchmark::State& state) { SoldiersAlive(state, true, 25, int(state.range(0))); }

// 25 extra soldiers make the 34 alive of the level-30 figure.
BENCHMARK(Patrolling)->Arg(0)->Arg(20)->Arg(25)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Fighting)->Arg(0)->Arg(20)->Arg(25)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RayCasts)->Arg(10)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
