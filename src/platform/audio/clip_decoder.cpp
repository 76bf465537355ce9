/*
 * Turns sound files into clips through libsndfile, either decoding at once or leaving the decoding
 * until the samples are asked for. Opening a file reads its header and passes the figures to the
 * deferred path, which refuses them when they fall outside the limits; the file is then decoded
 * whole instead. The deferred clip carries a loader that runs that same whole decoding later, so
 * both routes share one set of limits and one mix down to mono.
 */
#include "platform/audio/clip_decoder.h"

#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace engine::audio {
namespace {

// Decoded sounds are held whole in memory; these bound what one file may cost.
constexpr int kMaxChannels = 16;
constexpr int kMaxSampleRate = 384000;
// Together with the sample rate this sets the frame cap: at 48000 Hz, 600 s allows 28,800,000
// frames.
constexpr size_t kMaxSeconds = 600;
constexpr size_t kChunkFrames = 4096;

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

ClipPtr decode_clip_file(const std::string& path, std::string name, std::string* error, std::string caption) {
    // Returns a null pointer that converts to ClipPtr, so each failing check can store its reason
    // and leave in one statement; `error` may be null.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // With no handle yet, libsndfile keeps the reason for a failed open globally, hence the null
    // argument.
    if (!file) return fail(sf_strerror(nullptr));
    if (info.channels <= 0 || info.channels > kMaxChannels || info.samplerate <= 0 ||
        info.samplerate > kMaxSampleRate || info.frames < 0)
        return fail("not a sound file");
    // Vorbis decodes to float internally; let libsndfile scale it to 16 bits without clipping wraps.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    // The header's frame count is not trusted: a truncated Ogg reports the
    // largest 64-bit count. The samples grow as they decode, up to the cap.
    const size_t channels_in = size_t(info.channels);
    const size_t max_frames = size_t(info.samplerate) * kMaxSeconds;
    if (info.frames == SF_COUNT_MAX) return fail("its length is unknown: the file is cut short or damaged");
    if (size_t(info.frames) > max_frames)
        return fail("longer than " + std::to_string(kMaxSeconds) + " s, the longest sound the game plays");
    std::vector<int16_t> interleaved;
    std::vector<int16_t> chunk(kChunkFrames * channels_in);
    size_t frames = 0;
    for (;;) {
        sf_count_t got = sf_readf_short(file.get(), chunk.data(), sf_count_t(kChunkFrames));
        if (got <= 0) break;
        frames += size_t(got);
        if (frames > max_frames)
            return fail("longer than " + std::to_string(kMaxSeconds) + " s, the longest sound the game plays");
        // Reads count frames, not samples, so a last short read of 100 stereo frames appends 200
        // values and leaves the stale rest of the chunk out.
        interleaved.insert(interleaved.end(), chunk.begin(), chunk.begin() + got * sf_count_t(channels_in));
    }
    // The loop ends alike on end of file and on a decoding error; only the handle's error state
    // tells them apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) return fail(sf_strerror(file.get()));
    // A header that itself declares zero frames passes here and yields an empty clip.
    if (info.frames > 0 && frames == 0) return fail("no sound could be decoded (a cut or damaged file?)");

    int channels = info.channels;
    if (channels > 2) {
        std::vector<int16_t> mono(interleaved.size() / size_t(channels));
        for (size_t f = 0; f < mono.size(); ++f) {
            // 16 channels at full scale sum to at most 524,288 in size, which overflows 16 bits
            // but fits easily in 32.
            int32_t sum = 0;
            for (int c = 0; c < channels; ++c) sum += interleaved[f * size_t(channels) + size_t(c)];
            mono[f] = int16_t(sum / channels);
        }
        interleaved = std::move(mono);
        channels = 1;
    }
    return Clip::from_samples(std::move(name), info.samplerate, channels, std::move(interleaved), std::move(caption));
}

ClipPtr deferred_clip_file(const std::string& path, std::string name, int sample_rate, int channels, int64_t frames,
                           std::string caption) {
    // Zero frames are refused here too, so an empty file goes through the full decoding when
    // opened by open_clip_file.
    if (channels <= 0 || channels > kMaxChannels || sample_rate <= 0 || sample_rate > kMaxSampleRate || frames <= 0 ||
        frames == SF_COUNT_MAX || size_t(frames) > size_t(sample_rate) * kMaxSeconds)
        return nullptr;
    // The loader needs the name after `name` has been moved into the clip, so it captures its own
    // copy.
    std::string label = name;
    return Clip::deferred(std::move(name), sample_rate, channels > 2 ? 1 : channels,  // as decode_clip_file mixes down
                          frames, [path, label] {
        std::string why;
        if (ClipPtr whole = decode_clip_file(path, label, &why)) return whole->samples();
        engine::log::warning("audio clip \"" + label + "\" could not be decoded from " + path + ": " + why +
                             "; it plays as silence");
        return std::vector<int16_t>{};
    }, std::move(caption));
}

ClipPtr open_clip_file(const std::string& path, std::string name, std::string* error, std::string caption) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    // Only the header figures are needed from here on; the handle is closed before the fallback
    // may open the file again.
    file.reset();
    // Name and caption are passed as copies because the fallback below still needs them.
    if (ClipPtr clip = deferred_clip_file(path, name, info.samplerate, info.channels, info.frames, caption)) return clip;
    // What the header cannot vouch for is decoded at once, as before.
    return decode_clip_file(path, std::move(name), error, std::move(caption));
}

}  // namespace engine::audio
