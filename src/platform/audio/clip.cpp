/*
 * Builds clips from finished samples and works out their length; bad formats end as empty clips.
 */
#include "platform/audio/clip.h"

#include <utility>

namespace engine::audio {

Clip::Clip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {
    // Returning here leaves rate, channels and length at 0; name and caption are kept.
    if (sample_rate <= 0 || (channels != 1 && channels != 2)) return;
    // Seven stereo samples become 7 - 7 % 2 = 6, three frames.
    samples.resize(samples.size() - samples.size() % size_t(channels));  // whole frames only
    sample_rate_ = sample_rate;
    channels_ = channels;
    samples_ = std::move(samples);
    // frames() reads channels_ and samples_, so both must be set first.
    length_ = double(frames()) / double(sample_rate_);
}

std::shared_ptr<const Clip> Clip::empty(std::string name) {
    return std::make_shared<const Clip>(std::move(name), 0, 0, std::vector<int16_t>{});
}

std::shared_ptr<const Clip> Clip::from_samples(std::string name, int sample_rate, int channels,
                                               std::vector<int16_t> samples, std::string caption) {
    return std::make_shared<const Clip>(std::move(name), sample_rate, channels, std::move(samples),
                                        std::move(caption));
}

}  // namespace engine::audio
