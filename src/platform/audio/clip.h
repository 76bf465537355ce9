// A sound: 16-bit PCM samples with the name the game knows it by. Clips are
// immutable once made and shared between sources, so one decoded death cry can
// sound on many soldiers at once. A clip read from a file knows its length from
// the file's header and decodes its samples only when they are first asked for
// (once, from any thread): a level loads without decoding sounds, and a run
// without a sound device never decodes one.
#pragma once

#include <cstdint>
#include <functional>
#include <atomic>
#include <mutex>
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

    /// The samples come later, from `decode` (called once, when they are first
    /// asked for); `frames` is the length the file's header gives. What `decode`
    /// returns is cut or padded with silence to that length, so what plays always
    /// lasts length() seconds.
    using Decoder = std::function<std::vector<int16_t>()>;
    static std::shared_ptr<const Clip> deferred(std::string name, int sample_rate, int channels, int64_t frames,
                                                Decoder decode, std::string caption = {});
    const std::string& name() const { return name_; }
    /// Length in seconds at pitch 1 (0 for an empty clip).
    double length() const { return length_; }
    int sample_rate() const { return sample_rate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    int64_t frames() const { return frames_; }
    /// Interleaved samples (a deferred clip decodes them here, the first time).
    const std::vector<int16_t>& samples() const;
    /// Whether the samples are in memory (always, but for a deferred clip not yet asked).
    bool decoded() const;
    bool is_empty() const { return frames_ == 0; }
    /// The words of a voice line, shown on screen while it sounds ("" for other sounds).
    const std::string& caption() const { return caption_; }

    Clip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples, std::string caption = {});

private:
    std::string name_;
    int sample_rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::string caption_;
    double length_ = 0.0;
    // Filled once: at construction, or by the decoder under the flag.
    mutable std::vector<int16_t> samples_;
    mutable Decoder decode_;
    mutable std::once_flag decoded_once_;
    mutable std::atomic<bool> decoded_{true};
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace engine::audio
