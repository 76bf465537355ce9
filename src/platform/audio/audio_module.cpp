/*
 * Makes the audio components known by name to the registry, and puts one AudioSystem into an
 * engine after fitting the options to that engine.
 */
#include "platform/audio/audio_module.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace engine::audio {

// "play_one_shot" is bound to play_once because a pointer to play_one_shot would carry both
// parameters: default arguments are not part of a function's type.
void register_audio_types(engine::Registry& registry) {
    registry.component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("play_on_awake", &AudioSource::play_on_awake)
        .field("pitch_follows_time_scale", &AudioSource::pitch_follows_time_scale)
        .field("min_time_scale_pitch", &AudioSource::min_time_scale_pitch)
        .field("spatial", &AudioSource::spatial)
        .field("min_distance", &AudioSource::min_distance)
        .field("max_distance", &AudioSource::max_distance)
        .property("is_playing", &AudioSource::is_playing)
        .property("time", &AudioSource::time)
        .property("clip_length", &AudioSource::clip_length)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("pause", &AudioSource::pause)
        .op("unpause", &AudioSource::unpause)
        .op("play_one_shot", &AudioSource::play_once);
    registry.component<AudioListener>("AudioListener").field("volume", &AudioListener::volume);
}

AudioSystem& install_audio(engine::Engine& engine, AudioOptions options) {
    // An audio system already there is returned as it is, and the new options are dropped.
    if (auto* existing = engine.system<AudioSystem>()) return *existing;
    if (engine.config().headless) options.output = OutputKind::Silent;
    // Only a sounds folder still equal to the built-in default moves to the engine's assets; any
    // other path stays. The test is by value, so passing the default path explicitly counts as not
    // choosing one.
    if (!engine.assets_dir().empty() && options.sounds_dir == AudioOptions{}.sounds_dir)
        options.sounds_dir = engine.assets_dir() + "/sounds";
    return engine.add_system(std::make_unique<AudioSystem>(engine, std::move(options)));
}

}  // namespace engine::audio
