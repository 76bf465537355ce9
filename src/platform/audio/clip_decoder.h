// Decodes sound files (Ogg Vorbis, FLAC, WAV) into clips.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/clip.h"

namespace engine::audio {

/// Decodes the file at `path` into a clip named `name`. Files with more than two
/// channels are mixed down to mono. Returns nullptr and fills `error` (if given)
/// when the file is missing, unreadable or not a sound. `caption` goes with the clip.
ClipPtr decode_clip_file(const std::string& path, std::string name, std::string* error = nullptr,
                         std::string caption = {});

/// Reads only the header of the file at `path` and gives a deferred clip (see
/// Clip::deferred) that decodes the file the first time its samples are asked
/// for. Fails as decode_clip_file does on what the header shows; a file that
/// fails later, in the decoding, gives one warning naming it and silence.
ClipPtr open_clip_file(const std::string& path, std::string name, std::string* error = nullptr,
                       std::string caption = {});

/// A deferred clip of the file at `path` from a header already known (the sound
/// list records each file's), without opening the file; nullptr when the figures
/// are not those of a sound the game plays (the caller then opens the file).
ClipPtr deferred_clip_file(const std::string& path, std::string name, int sample_rate, int channels, int64_t frames,
                           std::string caption = {});

}  // namespace engine::audio
