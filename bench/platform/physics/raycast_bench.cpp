// 1,000 ray casts in a level-sized world (300 boxes over 400 x 400 units on a
// ground slab) through our physics world, against the same casts made directly
// on an equivalent Bullet world. Prints both and the ratio ours / raw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/log/log.h"
#include "platform/physics/world.h"

namespace {

using namespace engine::physics;

constexpr int kBoxes = 300;
constexpr int kRays = 1000;
// Long enough to leave the level from any post: the farthest ground corner is about 290 away.
constexpr float kRayLength = 500.0f;

struct BoxSpec {
    glm::vec3 center;
    glm::vec3 half;
    int layer;
};

struct Level {
    std::vector<BoxSpec> boxes;
    std::vector<Ray> rays;
};

// Built once from a fixed seed, so both benchmarks get identical boxes and rays. The braced
// initialisers evaluate left to right, which keeps the order of the random draws fixed.
const Level& level() {
    static const Level built = [] {
        Level l;
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> xz(-200.0f, 200.0f), size(0.5f, 6.0f), height(0.0f, 10.0f);
        // Both ends are included, so layers run from 0 to 9 and about one box in ten lands on
        // layer 8, which both benchmarks filter out.
        std::uniform_int_distribution<int> layer(0, 9);
        // Centred at y = -1 with a half height of 1, so its top is at y = 0.
        l.boxes.push_back({{0, -1, 0}, {200, 1, 200}, 0});  // ground
        for (int i = 0; i < kBoxes; ++i)
            l.boxes.push_back({{xz(rng), height(rng), xz(rng)}, {size(rng), size(rng), size(rng)}, layer(rng)});
        // Shots from a post near the middle, like the player's, in every direction.
        std::uniform_real_distribution<float> turn(-1.0f, 1.0f), dip(-0.3f, 0.05f);
        // Directions are not unit length. They mostly dip: (1, -0.3, 0) from height 12 meets the
        // ground 40 units out.
        for (int i = 0; i < kRays; ++i)
            l.rays.push_back({{turn(rng) * 5.0f, 12.0f, turn(rng) * 5.0f}, {turn(rng), dip(rng), turn(rng)}});
        return l;
    }();
    return built;
}

void BM_RaycastOurs(benchmark::State& state) {
    engine::log::set_stderr_enabled(false);
    World world;
    std::uint64_t owner = 1;
    for (const BoxSpec& b : level().boxes) {
        ColliderDef def;
        def.shape = BoxShape{b.half};
        def.pose.position = b.center;
        def.layer = b.layer;
        def.owner = owner++;
        world.create_collider(def);
    }
    // Must exclude the same layer as cb.mask in BM_RaycastRawBullet, or the two would do different
    // work.
    const LayerMask mask = LayerMask::all_except(8);
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : level().rays) {
            const auto hit = world.raycast(ray, kRayLength, mask);
            hits += hit ? 1 : 0;
            benchmark::DoNotOptimize(hit);
        }
    }
    // Hits add up over all iterations, so dividing gives the hits per pass of 1,000 rays.
    // Comparing this counter with the raw one shows whether both worlds answer alike.
    state.counters["hits"] = double(hits) / double(state.iterations());
}

// The same world built straight on Bullet, the layer test done in the usual filter callback.
struct RawCallback : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    // Replaces Bullet's own group and mask test with the layer kept in user index 2. For layer 8
    // the bit is 256, which the mask lacks, so the box is passed over before any exact test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (mask & (1u << o->getUserIndex2())) != 0;
    }
    // Zero lets nothing through, so it has to be set before rayTest.
    std::uint32_t mask = 0;
};

void BM_RaycastRawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    // Bullet stores plain pointers to shapes and objects; these vectors own them and must outlive
    // their use by the world.
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const BoxSpec& b : level().boxes) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.half.x, b.half.y, b.half.z)));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
        o->setUserIndex2(b.layer);
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : level().rays) {
            // Bullet takes two end points, so the direction is normalised and scaled first: (0.3,
            // 0, 0.4) becomes (300, 0, 400).
            const glm::vec3 d = glm::normalize(ray.direction) * kRayLength;
            const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
            const btVector3 to = from + btVector3(d.x, d.y, d.z);
            // A new callback for each ray, because it remembers the closest hit so far and would
            // cut the next ray short.
            RawCallback cb(from, to);
            cb.mask = ~(1u << 8);
            world.rayTest(from, to, cb);
            hits += cb.hasHit() ? 1 : 0;
            benchmark::DoNotOptimize(cb.m_hitPointWorld);
        }
    }
    state.counters["hits"] = double(hits) / double(state.iterations());
    // The objects are declared after the world and so are destroyed before it; taking them out
    // first keeps the world's destructor from reaching freed objects.
    for (auto& o : objects) world.removeCollisionObject(o.get());
}

BENCHMARK(BM_RaycastOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastRawBullet)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the two figures per 1,000 rays and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only real runs, not aggregates such as the mean. Times stay in the run's own unit,
    // which is microseconds for both registrations; changing one would spoil the ratio.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // Runs once after all benchmarks, when both times are known. Looking up a benchmark that was
    // filtered out yields 0, and the line is skipped.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = times_["BM_RaycastOurs"];
        const double raw = times_["BM_RaycastRawBullet"];
        if (ours > 0.0 && raw > 0.0)
            std::printf("1,000 ray casts: ours %.1f us, raw Bullet %.1f us, ratio ours/raw %.3f (target <= 1.3)\n",
                        ours, raw, ours / raw);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
