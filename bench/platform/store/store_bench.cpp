// Settings store speed: a get is served from memory (target <= 200 ns), a set
// is one committed SQLite transaction (target <= 20 us). The store lives in a
// scratch directory under $LONGSHOT_BENCH_DIR, else the current directory, so
// that it runs on a real disk rather than a memory file system.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"

using engine::store::SettingsStore;

namespace {

class ScratchStore {
public:
    ScratchStore() {
        const char* base = std::getenv("LONGSHOT_BENCH_DIR");
        std::string pattern =
            (std::filesystem::path(base ? base : ".") / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine::log::set_stderr_enabled(false);
        store_ = std::make_unique<SettingsStore>(dir_);
        // About as many keys as the game keeps.
        for (int i = 0; i < 100; ++i) store_->set_int("weapon_" + std::to_string(i) + "_damage", i);
        store_->set_int("total_coins", 10);
        store_->set_float("sen_value", 0.5f);
        store_->set_string("Music", "yes");
    }
    ~ScratchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SettingsStore& operator*() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SettingsStore> store_;
};

void BM_GetInt(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).get_int("total_coins"));
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissingWithDefault(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).get_int("levels_unlocked", 1));
}
BENCHMARK(BM_GetIntMissingWithDefault);

void BM_GetFloat(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).get_float("sen_value"));
}
BENCHMARK(BM_GetFloat);

void BM_GetString(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).get_string("Music"));
}
BENCHMARK(BM_GetString);

void BM_HasKey(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).has_key("weapon_5_damage"));
}
BENCHMARK(BM_HasKey);

void BM_SetInt(benchmark::State& state) {
    ScratchStore store;
    int i = 0;
    for (auto _ : state) (*store).set_int("total_coins", ++i);
}
BENCHMARK(BM_SetInt);

void BM_SetIntAcrossKeys(benchmark::State& state) {
    ScratchStore store;
    int i = 0;
    for (auto _ : state) {
        (*store).set_int("weapon_" + std::to_string(i % 100) + "_damage", i);
        ++i;
    }
}
BENCHMARK(BM_SetIntAcrossKeys);

void BM_SetFloat(benchmark::State& state) {
    ScratchStore store;
    float f = 0.0f;
    for (auto _ : state) (*store).set_float("sen_value", f += 0.25f);
}
BENCHMARK(BM_SetFloat);

void BM_SetString(benchmark::State& state) {
    ScratchStore store;
    bool on = false;
    for (auto _ : state) (*store).set_string("Music", (on = !on) ? "yes" : "no");
}
BENCHMARK(BM_SetString);

// The game stores the rocket count at every shot, mostly unchanged.
void BM_SetUnchanged(benchmark::State& state) {
    ScratchStore store;
    for (auto _ : state) (*store).set_int("total_coins", 10);
}
BENCHMARK(BM_SetUnchanged);

}  // namespace

BENCHMARK_MAIN();
