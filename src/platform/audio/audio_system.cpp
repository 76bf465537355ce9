/*
 * Runs the device in step with the engine's frames and finds clips for code that has only a name.
 * Time moves at the start of a frame and the sound goes out at the end, so game code in between
 * sees settled positions and its changes go out with the same frame.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_field.h"
#include "platform/core/engine.h"

namespace engine::audio {

AudioSystem::AudioSystem(engine::Engine& engine, AudioOptions options)
    : engine_(engine), device_(std::move(options)) {}

AudioSystem::AudioSystem(engine::Engine& engine, AudioOptions options, std::unique_ptr<Output> output)
    : engine_(engine), device_(std::move(options), std::move(output)) {}

void AudioSystem::begin_frame() {
    device_.set_time_scale(engine_.time().time_scale);
    device_.advance(engine_.time().unscaled_delta_time);
}

void AudioSystem::end_frame() {
    for (AudioSource* s : sources_) s->sync();
    // Set again because game code may have changed the scale since begin_frame().
    device_.set_time_scale(engine_.time().time_scale);
    device_.flush();
}

void AudioSystem::add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::remove(AudioSource* source) { std::erase(sources_, source); }

ClipPtr load_clip(std::string_view name) {
    std::string dir = std::string(LONGSHOT_ASSETS_DIR) + "/sounds";
    if (engine::Engine::exists()) {
        engine::Engine& eng = engine::Engine::current();
        if (auto* system = eng.system<AudioSystem>()) return system->clip(name);
        if (!eng.assets_dir().empty()) dir = eng.assets_dir() + "/sounds";
    }
    // Without an audio system (tools, data checks) clips still decode, with their true lengths.
    static std::map<std::string, ClipCache, std::less<>> caches;
    // One cache per folder, kept until the process ends: try_emplace builds a ClipCache only for a
    // folder not seen before, so repeated lookups share clips.
    return caches.try_emplace(dir, dir).first->second.get(name);
}

}  // namespace engine::audio
