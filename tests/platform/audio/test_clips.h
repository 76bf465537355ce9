// Small synthetic clips for the audio tests: lengths are exact because the
// sample rate divides them evenly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip.h"

namespace engine::audio::testing {

/// A mono clip of `seconds` at 1000 Hz (a quiet square wave).
inline ClipPtr tone(const std::string& name, double seconds) {
    std::vector<int16_t> samples(size_t(seconds * 1000.0 + 0.5));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 4) % 2 ? 1000 : -1000;
    return Clip::from_samples(name, 1000, 1, std::move(samples));
}

/// Options for one output kind (and optionally a device name and a sounds folder).
inline AudioOptions options(OutputKind kind, std::string device = {}, std::string sounds_dir = {}) {
    AudioOptions o;
    o.output = kind;
    o.device = std::move(device);
    if (!sounds_dir.empty()) o.sounds_dir = std::move(sounds_dir);
    return o;
}

}  // namespace engine::audio::testing
