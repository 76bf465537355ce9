// A decoded sound: 16-bit PCM samples in memory with the name the game knows it
// by. Clips are immutable once made and shared between sources, so one decoded
// death cry can sound on many soldiers at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class Clip {
public:
    /// A clip with no samples (length 0): what a missing or broken file yields.
    static std::shared_ptr<const Clip> empty(std::string name);
    /// A clip from interleaved 16-bit samples; `channels` is 1 or 2, `sample_rate` in Hz.
    /// A bad rate or channel count gives an empty clip.
    static std::shared_ptr<const Clip> from_samples(std::string name, int sample_rate, int channels,
                                                    std::vector<int16_t> samples, std::string caption = {});

    const std::string& name() const { return name_; }
    /// Length in seconds at pitch 1 (0 for an empty clip).
    double length() const { return length_; }
    int sample_rate() const { return sample_rate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    int64_t frames() const { return channels_ > 0 ? int64_t(samples_.size()) / channels_ : 0; }
    /// Interleaved samples.
    const std::vector<int16_t>& samples() const { return samples_; }
    bool is_empty() const { return samples_.empty(); }
    /// The words of a voice line, shown on screen while it sounds ("" for other sounds).
    const std::string& caption() const { return caption_; }

    Clip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples, std::string caption = {});

private:
    std::string name_;
    int sample_rate_ = 0;
    int channels_ = 0;
    std::vector<int16_t> samples_;
    std::string caption_;
    double length_ = 0.0;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace engine::audio
