// Finds clips by name in the sounds folder, opens each once (its samples are
// decoded when first asked for: see Clip::deferred) and keeps it for the life
// of the cache. A clip the folder lacks is reported once and stands in
// as an empty clip, so a missing sound never stops the game. The folder's
// clips.json, when it has one, gives the captions of voice lines and each file's
// header (rate, channels, frames, and the file's size in bytes), so that a clip
// is made without opening its file while the file is still that size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/clip.h"

namespace engine::audio {

class ClipCache {
public:
    /// `directory` holds the sound files, e.g. "assets/sounds". A clips.json there
    /// ({"clips": [{"name": ..., "file": ..., "caption": ..., "rate": ..., "channels": ...,
    /// "frames": ..., "bytes": ...}]}) gives captions and headers; a malformed one
    /// gives one warning, no captions, and every file opened for its header.
    explicit ClipCache(std::string directory);

    /// The clip `name` from `<directory>/<name>.ogg` (then .wav, .flac). Names are
    /// plain file stems: letters, digits, '_', '-' and '.', no path parts. A bad name,
    /// a missing or an unreadable file gives one warning per name and an empty clip
    /// of that name (length 0); never nullptr.
    ClipPtr get(std::string_view name);

    /// Whether `name` may be used as a clip name (see get).
    static bool is_valid_name(std::string_view name);

    const std::string& directory() const { return directory_; }
    /// Clips held, empty stand-ins included.
    size_t size() const { return clips_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string directory_;
    std::unordered_map<std::string, ClipPtr, Hash, std::equal_to<>> clips_;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> captions_;
    struct ListedHeader {
        std::string file;
        int sample_rate = 0;
        int channels = 0;
        int64_t frames = 0;
        uint64_t bytes = 0;
    };
    std::unordered_map<std::string, ListedHeader, Hash, std::equal_to<>> headers_;
};

}  // namespace engine::audio
