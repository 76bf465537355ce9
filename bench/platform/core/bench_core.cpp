// Engine core figures: messages, tag look-ups, frames, settings store, scene loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace {

// One component serves three benchmarks: hit is the message target, update is the per-frame work,
// and x is the field the generated scene sets.
struct Receiver : engine::Component {
    int hits = 0;
    float x = 0;
    void hit(int n) { hits += n; }
    void update() override { x += 1.0f; }
};

// Ties the name "Receiver" and its x and hit to the struct. The message and scene benchmarks call
// it first, because they reach the component by those names.
void register_receiver() {
    engine::Registry::instance().component<Receiver>("Receiver").field("x", &Receiver::x).op("hit", &Receiver::hit);
}

void BM_MessageToOneReceiver(benchmark::State& state) {
    register_receiver();
    engine::Engine eng;
    auto* o = eng.create_object("target");
    o->add_component<Receiver>();
    // Built outside the loop, so the timing covers only the send and not the making of the id or
    // argument.
    engine::MessageId id("hit");
    engine::Value arg(1);
    for (auto _ : state) benchmark::DoNotOptimize(o->send_message(id, arg));
}
BENCHMARK(BM_MessageToOneReceiver);

void BM_FindByTag1000Objects10Matches(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 1000; ++i) {
        auto* o = eng.create_object("o" + std::to_string(i));
        // Objects 0, 100, ... 900 get the searched tag, which gives 10 matches in 1000.
        o->set_tag(i % 100 == 0 ? "enemy_soldier" : "Untagged");
    }
    for (auto _ : state) {
        // Both look-ups run in one iteration, so the reported time is for the pair.
        benchmark::DoNotOptimize(eng.find_with_tag("enemy_soldier"));
        benchmark::DoNotOptimize(eng.count_with_tag("enemy_soldier"));
    }
}
BENCHMARK(BM_FindByTag1000Objects10Matches);

void BM_Frame1000Components(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 1000; ++i) eng.create_object("o" + std::to_string(i))->add_component<Receiver>();
    // One untimed frame first keeps any first-frame work out of the figure.
    eng.step_frame();
    for (auto _ : state) eng.step_frame();
}
BENCHMARK(BM_Frame1000Components)->Unit(benchmark::kMicrosecond);

// Must be declared before the store that uses dir: locals are destroyed in reverse order, so the
// store goes before its directory is removed. Clearing in the constructor too drops what an
// interrupted run left.
struct StoreFixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "longshot_bench_store";
    StoreFixture() { std::filesystem::remove_all(dir); }
    ~StoreFixture() { std::filesystem::remove_all(dir); }
};

void BM_SettingsSet(benchmark::State& state) {
    StoreFixture f;
    engine::store::SettingsStore st(f.dir);
    int i = 0;
    // The value changes each time, so no set repeats the stored one.
    for (auto _ : state) st.set_int("total_coins", ++i);
}
BENCHMARK(BM_SettingsSet)->Unit(benchmark::kMicrosecond);

void BM_SettingsGet(benchmark::State& state) {
    StoreFixture f;
    engine::store::SettingsStore st(f.dir);
    st.set_int("total_coins", 10);
    for (auto _ : state) benchmark::DoNotOptimize(st.get_int("total_coins"));
}
BENCHMARK(BM_SettingsGet);

void BM_LoadScene5000Objects(benchmark::State& state) {
    register_receiver();
    std::string text = R"({"objects":[)";
    for (int i = 0; i < 5000; ++i) {
        // A comma goes before every object but the first, as JSON allows no trailing one.
        if (i) text += ",";
        text += R"({"name":"o)" + std::to_string(i) + R"(","tag":"t","position":[1,2,3],"components":[{"type":"Receiver","x":1.5}]})";
    }
    text += "]}";
    engine::Engine eng;
    for (auto _ : state) {
        bool ok = eng.load_scene_from_text("big", text);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::log::set_stderr_enabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
