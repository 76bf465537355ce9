// Start-up entry points of the audio module.
#pragma once

#include "platform/audio/audio_device.h"

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::audio {

class AudioSystem;

/// Registers "AudioSource" and "AudioListener" (harmless to call twice).
void register_audio_types(engine::Registry& registry);

/// Adds the audio system to `engine` (once: a second call returns the first).
/// Headless engines get the silent output whatever `options` say; the sounds
/// folder defaults to the engine's assets folder + "/sounds".
AudioSystem& install_audio(engine::Engine& engine, AudioOptions options = {});

}  // namespace engine::audio

namespace engine {
using audio::install_audio;
using audio::register_audio_types;
}  // namespace engine
