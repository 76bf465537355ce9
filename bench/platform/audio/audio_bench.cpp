// What the audio service costs per frame (the mixer with a busy level's worth of
// sources on the silent output) and what decoding a clip costs at load.
#include <benchmark/benchmark.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_decoder.h"
#include "platform/log/log.h"

namespace {

using namespace engine::audio;

void BM_UpdateBusyLevel(benchmark::State& state) {
    engine::log::set_stderr_enabled(false);
    AudioOptions options;
    options.output = OutputKind::Silent;
    AudioDevice device(options);
    auto clip = Clip::from_samples("tone", 1000, 1, std::vector<int16_t>(600000, 100));
    std::vector<Source> sources;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        sources.push_back(device.create_source());
        sources.back().set_clip(clip);
        sources.back().set_looping(true);
        sources.back().play();
        for (int k = 0; k < 4; ++k) sources.back().play_one_shot(clip, 0.5f);
    }
    // A tiny step keeps every one-shot alive however many iterations run; the cost
    // per update does not depend on the step.
    for (auto _ : state) {
        device.update(1e-7);
        benchmark::DoNotOptimize(device.voice_count());
    }
    state.counters["voices"] = double(device.voice_count());
}
BENCHMARK(BM_UpdateBusyLevel)->Arg(16)->Arg(64)->Arg(256);

void BM_DecodeVoiceLine(benchmark::State& state) {
    const std::string path = std::string(LONGSHOT_ASSETS_DIR) + "/sounds/kill_them_all_2.ogg";
    for (auto _ : state) benchmark::DoNotOptimize(decode_clip_file(path, "kill_them_all_2"));
}
BENCHMARK(BM_DecodeVoiceLine)->Unit(benchmark::kMillisecond);

void BM_DecodeMusicTrack(benchmark::State& state) {
    const std::string path = std::string(LONGSHOT_ASSETS_DIR) + "/sounds/music_level_2.ogg";
    for (auto _ : state) benchmark::DoNotOptimize(decode_clip_file(path, "music_level_2"));
}
BENCHMARK(BM_DecodeMusicTrack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
