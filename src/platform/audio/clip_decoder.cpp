#include "platform/audio/clip_decoder.h"

#include <sndfile.h>

#include <cstdint>
#include <vector>

#include "platform/log/log.h"

namespace engine::audio {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

ClipPtr decode_clip_file(const std::string& path, std::string name, std::string* error, std::string caption) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        if (error) *error = "not a sound file";
        return nullptr;
    }
    // Vorbis decodes to float internally; let libsndfile scale it to 16 bits without clipping wraps.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    std::vector<int16_t> interleaved;
    interleaved.reserve(size_t(info.frames) * size_t(info.channels));
    std::vector<int16_t> chunk(4096 * size_t(info.channels));
    for (;;) {
        sf_count_t got = sf_readf_short(file.get(), chunk.data(), 4096);
        if (got <= 0) break;
        interleaved.insert(interleaved.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        if (error) *error = sf_strerror(file.get());
        return nullptr;
    }

    int channels = info.channels;
    if (channels > 2) {
        std::vector<int16_t> mono(interleaved.size() / size_t(channels));
        for (size_t f = 0; f < mono.size(); ++f) {
            int32_t sum = 0;
            for (int c = 0; c < channels; ++c) sum += interleaved[f * size_t(channels) + size_t(c)];
            mono[f] = int16_t(sum / channels);
        }
        interleaved = std::move(mono);
        channels = 1;
    }
    return Clip::from_samples(std::move(name), info.samplerate, channels, std::move(interleaved), std::move(caption));
}

ClipPtr open_clip_file(const std::string& path, std::string name, std::string* error, std::string caption) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    file.reset();
    // What the header cannot vouch for is decoded at once, as before.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        return decode_clip_file(path, std::move(name), error, std::move(caption));
    const int channels = info.channels > 2 ? 1 : info.channels;  // as decode_clip_file mixes down
    std::string label = name;
    return Clip::deferred(std::move(name), info.samplerate, channels, info.frames, [path, label] {
        std::string why;
        if (ClipPtr whole = decode_clip_file(path, label, &why)) return whole->samples();
        engine::log::warning("audio clip \"" + label + "\" could not be decoded from " + path + ": " + why +
                             "; it plays as silence");
        return std::vector<int16_t>{};
    }, std::move(caption));
}

}  // namespace engine::audio
