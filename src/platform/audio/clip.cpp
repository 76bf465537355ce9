/*
 * Holds sound data that is either complete at construction or decoded on the first samples() call.
 * Rate, channels, frames and length are fixed before a clip is shared, so readers need no lock for
 * them; only the samples can arrive late, published by decoded_.
 */
#include "platform/audio/clip.h"

#include <utility>

namespace engine::audio {

Clip::Clip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {
    if (sample_rate <= 0 || (channels != 1 && channels != 2)) return;
    // Drops a trailing partial frame: 7 stereo samples become 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % size_t(channels));  // whole frames only
    sample_rate_ = sample_rate;
    channels_ = channels;
    samples_ = std::move(samples);
    frames_ = int64_t(samples_.size()) / channels_;
    length_ = double(frames_) / double(sample_rate_);
}

std::shared_ptr<const Clip> Clip::deferred(std::string name, int sample_rate, int channels, int64_t frames,
                                           Decoder decode, std::string caption) {
    // Starts as an empty clip, which is what unusable header values return.
    auto clip = std::make_shared<Clip>(std::move(name), 0, 0, std::vector<int16_t>{}, std::move(caption));
    if (sample_rate <= 0 || (channels != 1 && channels != 2) || frames <= 0 || !decode) return clip;
    clip->sample_rate_ = sample_rate;
    clip->channels_ = channels;
    clip->frames_ = frames;
    clip->length_ = double(frames) / double(sample_rate);
    clip->decode_ = std::move(decode);
    clip->decoded_ = false;
    return clip;
}

const std::vector<int16_t>& Clip::samples() const {
    if (!decoded_.load(std::memory_order_acquire)) {
        // Threads that arrive together wait here while one decodes, and then read the same vector.
        std::call_once(decoded_once_, [this] {
            samples_ = decode_();
            // A stereo clip of 100 frames ends with 200 samples, however many the decoder gave.
            samples_.resize(size_t(frames_) * size_t(channels_), 0);  // exactly the header's length
            decode_ = nullptr;
            // Stored last, so a thread that sees true also sees the finished samples.
            decoded_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

bool Clip::decoded() const { return decoded_.load(std::memory_order_acquire); }

std::shared_ptr<const Clip> Clip::empty(std::string name) {
    return std::make_shared<const Clip>(std::move(name), 0, 0, std::vector<int16_t>{});
}

std::shared_ptr<const Clip> Clip::from_samples(std::string name, int sample_rate, int channels,
                                               std::vector<int16_t> samples, std::string caption) {
    return std::make_shared<const Clip>(std::move(name), sample_rate, channels, std::move(samples),
                                        std::move(caption));
}

}  // namespace engine::audio
