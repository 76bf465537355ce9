#include "platform/audio/clip_cache.h"

#include <filesystem>
#include <utility>

#include "platform/audio/clip_decoder.h"
#include "platform/log/log.h"

namespace engine::audio {

ClipCache::ClipCache(std::string directory) : directory_(std::move(directory)) {}

bool ClipCache::is_valid_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string_view::npos;
}

ClipPtr ClipCache::get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;

    std::string key(name);
    ClipPtr clip;
    if (!is_valid_name(name)) {
        engine::log::warning("audio clip name \"" + key + "\" is not a plain file name; using an empty clip");
    } else {
        std::string last_error = "no such file";
        bool found = false;
        for (const char* ext : {".ogg", ".wav", ".flac"}) {
            std::string path = directory_ + "/" + key + ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            found = true;
            clip = decode_clip_file(path, key, &last_error);
            if (clip) break;
            engine::log::warning("audio clip \"" + key + "\" could not be decoded from " + path + ": " +
                                 last_error + "; using an empty clip");
            break;
        }
        if (!found)
            engine::log::warning("audio clip \"" + key + "\" not found in " + directory_ + "; using an empty clip");
    }
    if (!clip) clip = Clip::empty(key);
    clips_.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine::audio
