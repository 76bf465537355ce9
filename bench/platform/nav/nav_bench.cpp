// Building a level-sized navmesh (300 x 300 ground, 200 crates) and updating 100
// agents for one frame, through engine::nav::Crowd and through DetourCrowd
// directly on the same mesh with the same agent settings. Prints both update
// figures and their ratio (target: ours / raw <= 1.3) and the build time
// (target <= 200 ms).
#include "platform/nav/crowd.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_impl.h"
#include "platform/log/log.h"

#include <recastnavigation/DetourCrowd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine::nav;

// Sizes the starts and every leg's goals, so index i means the same agent in all of these lists
// and in both crowds' id lists.
constexpr int kAgents = 100;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerLeg = 600;  // new destinations every 10 s so that agents keep walking

// The fixed seed gives the same 200 crates on every call within one build, so the build benchmark
// and level() work on the same geometry.
NavMeshBuilder level_builder() {
    NavMeshBuilder b;
    b.add_walkable_rect({-150.0f, -150.0f}, {150.0f, 150.0f});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> where(-140.0f, 140.0f);
    std::uniform_real_distribution<float> size(0.5f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    for (int i = 0; i < 200; ++i) {
        // Half sizes: 0.5 to 3 across and 0.35 to 2.1 in height.
        glm::vec3 half{size(rng), size(rng) * 0.7f, size(rng)};
        // The centre is raised by half the height, so a crate stands on the ground at y = 0: a
        // half height of 1.4 spans 0 to 2.8. Centres stay within 140 of the middle and a turned
        // crate reaches at most about 4.3 further, so none overhangs the 150 edge.
        b.add_box_obstacle({where(rng), half.y, where(rng)}, half,
                           glm::angleAxis(turn(rng), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    return b;
}

// Built on the first call and kept until exit. The crowd benchmarks first reach it before their
// timed loops, so its construction is not in their figures.
const NavMesh& level() {
    static std::unique_ptr<NavMesh> mesh = [] {
        auto r = level_builder().build();
        if (!r) std::fprintf(stderr, "%s\n", r.error.c_str());
        return std::move(r.mesh);
    }();
    return *mesh;
}

// Starts and destinations on the mesh, the same for both crowds.
struct Legs {
    std::vector<glm::vec3> starts;
    std::vector<std::vector<glm::vec3>> goals;  // per leg, per agent
};

// Drawn once from a fixed seed and then shared, which is what makes the two crowds walk the same
// routes. It needs level(), since the points are fitted to the mesh.
const Legs& legs() {
    static Legs l = [] {
        Legs out;
        std::mt19937 rng(11);
        // Agents start within a 40 x 40 square and walk across it, so that they meet.
        std::uniform_real_distribution<float> near(-20.0f, 20.0f);
        // Draws again until a point has mesh close by, as one inside a crate may not. What is
        // returned is the point on the mesh, not the random one.
        auto pick = [&] {
            for (;;)
                if (auto p = level().nearest_point({near(rng), 0.0f, near(rng)}, {1, 2, 1})) return *p;
        };
        for (int i = 0; i < kAgents; ++i) out.starts.push_back(pick());
        // 64 legs of 600 frames give 38,400 timed frames before the destinations repeat.
        for (int leg = 0; leg < 64; ++leg) {
            out.goals.emplace_back();
            for (int i = 0; i < kAgents; ++i) out.goals.back().push_back(pick());
        }
        return out;
    }();
    return l;
}

// The builder is filled once, so an iteration times build() alone, on the wall clock.
void BM_NavMeshBuild_Level(benchmark::State& state) {
    NavMeshBuilder b = level_builder();
    int polys = 0;
    for (auto _ : state) {
        auto r = b.build();
        polys = r.stats.polygon_count;
        benchmark::DoNotOptimize(r.mesh.get());
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavMeshBuild_Level)->Unit(benchmark::kMillisecond)->UseRealTime();

// Setup, warm-up and change of legs mirror BM_CrowdUpdate_Raw step for step. Change both together,
// or the ratio printed by main stops comparing like with like.
void BM_CrowdUpdate_Ours(benchmark::State& state) {
    Crowd crowd(level());
    std::vector<AgentId> ids;
    for (const glm::vec3& p : legs().starts) ids.push_back(crowd.add_agent(p));
    int frame = 0, leg = 0;
    auto new_leg = [&] {
        // The counter wraps, so a long run starts over at the first leg.
        const auto& goals = legs().goals[size_t(leg++ % int(legs().goals.size()))];
        for (size_t i = 0; i < ids.size(); ++i) crowd.set_destination(ids[i], goals[i]);
    };
    new_leg();
    for (int i = 0; i < 30; ++i) crowd.update(kDt);  // paths planned, agents under way
    for (auto _ : state) {
        crowd.update(kDt);
        if (++frame % kFramesPerLeg == 0) {
            state.PauseTiming();
            new_leg();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CrowdUpdate_Ours)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdate_Raw(benchmark::State& state) {
    // Borrowed from level(), which keeps the mesh alive; the crowd freed below does not own it.
    dtNavMesh* nav = level().impl().mesh;
    dtCrowd* crowd = dtAllocCrowd();
    // Room for 256 agents, well over the 100 added. The second value is the largest agent radius
    // allowed for, far above the 0.4 used here.
    crowd->init(256, 3.0f, nav);
    // Filter 0 is the one the agents use, because the zeroed parameters below leave their filter
    // type at 0. The goal look-up uses it as well.
    crowd->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
    // Starts from the defaults in slot 0 and stores the changed copy in slot 2, which the agents
    // select through obstacleAvoidanceType.
    dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(2, &p);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(nav, 4096);

    dtCrowdAgentParams ap{};
    ap.radius = 0.4f;
    ap.height = 1.8f;
    ap.maxAcceleration = 8.0f;
    ap.maxSpeed = 3.5f;
    // Ranges scale with the radius: 0.4 * 12 = 4.8 here and 0.4 * 30 = 12 for path optimization.
    ap.collisionQueryRange = ap.radius * 12.0f;
    ap.pathOptimizationRange = ap.radius * 30.0f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    ap.obstacleAvoidanceType = 2;
    ap.separationWeight = 2.0f;
    std::vector<int> idx;
    for (const glm::vec3& s : legs().starts) idx.push_back(crowd->addAgent(ptr(s), &ap));
    int frame = 0, leg = 0;
    auto new_leg = [&] {
        const auto& goals = legs().goals[size_t(leg++ % int(legs().goals.size()))];
        const float ext[3] = {5.0f, 10.0f, 5.0f};
        for (size_t i = 0; i < idx.size(); ++i) {
            dtPolyRef ref = 0;
            float at[3];
            // Detour wants a polygon reference along with the position, so each goal is looked up
            // on the mesh before the request.
            query->findNearestPoly(ptr(goals[i]), ext, crowd->getFilter(0), &ref, at);
            crowd->requestMoveTarget(idx[i], ref, at);
        }
    };
    new_leg();
    for (int i = 0; i < 30; ++i) crowd->update(kDt, nullptr);
    for (auto _ : state) {
        crowd->update(kDt, nullptr);
        if (++frame % kFramesPerLeg == 0) {
            // Leaves out the look-ups and requests. The path planning they set off happens in
            // later updates and is timed.
            state.PauseTiming();
            new_leg();
            state.ResumeTiming();
        }
    }
    dtFreeNavMeshQuery(query);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_CrowdUpdate_Raw)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the figures the targets are about.
class Reporter : public benchmark::ConsoleReporter {
public:
    // Times arrive in each benchmark's own unit and are stored in nanoseconds, so main can compare
    // them: 500 us becomes 500,000. A repeated name keeps its last run.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) ns[r.benchmark_name()] = r.GetAdjustedRealTime() * scale(r.time_unit);
    }
    // Nanoseconds per unit; the default case is seconds.
    static double scale(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1.0;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            default: return 1e9;
        }
    }
    std::map<std::string, double> ns;
};

}  // namespace

int main(int argc, char** argv) {
    engine::log::set_stderr_enabled(false);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Matches by prefix because the library adds suffixes to some names, such as "/real_time" for
    // the build benchmark. A benchmark filtered out on the command line gives 0, and its line is
    // then not printed.
    auto find = [&](const std::string& prefix) {
        for (auto& [name, ns] : reporter.ns)
            if (name.rfind(prefix, 0) == 0) return ns;
        return 0.0;
    };
    const double ours = find("BM_CrowdUpdate_Ours"), raw = find("BM_CrowdUpdate_Raw");
    const double build = find("BM_NavMeshBuild_Level");
    std::printf("\n");
    if (build > 0) std::printf("navmesh build, 300 x 300 level, 200 boxes: %.1f ms (target <= 200 ms)\n", build / 1e6);
    if (ours > 0 && raw > 0)
        std::printf("100 agents, one frame: ours %.1f us, raw DetourCrowd %.1f us, ratio %.2f (target <= 1.3)\n",
                    ours / 1e3, raw / 1e3, ours / raw);
    benchmark::Shutdown();
    return 0;
}
