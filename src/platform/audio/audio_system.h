// The audio service in the engine's frame. At the start of every frame it moves
// every sound on by the frame's real time (so a clip started in one frame stops
// sounding in the first frame at least its length later); at the end of the
// frame it copies each AudioSource's fields and hands the result to the card.
// Headless engines always use the silent output, with the same timing.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/system.h"

namespace engine {
class Engine;
}

namespace engine::audio {

class AudioSource;

class AudioSystem : public engine::System {
public:
    AudioSystem(engine::Engine& engine, AudioOptions options);
    /// With a given output (nullptr: silent); for tests and other outputs.
    AudioSystem(engine::Engine& engine, AudioOptions options, std::unique_ptr<Output> output);

    AudioDevice& device() { return device_; }
    /// The clip `name` from the sounds folder (see ClipCache::get).
    ClipPtr clip(std::string_view name) { return device_.clip(name); }

    void begin_frame() override;
    void end_frame() override;

    // AudioSource bookkeeping.
    void add(AudioSource* source);
    void remove(AudioSource* source);
    size_t source_count() const { return sources_.size(); }

private:
    engine::Engine& engine_;
    AudioDevice device_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine::audio
