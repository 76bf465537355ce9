#include "platform/audio/clip_cache.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/audio/clip_decoder.h"
#include "platform/log/log.h"

namespace engine::audio {

ClipCache::ClipCache(std::string directory) : directory_(std::move(directory)) {
    const std::string list = directory_ + "/clips.json";
    std::ifstream in(list);
    if (!in) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& entry : doc.at("clips")) {
            auto caption = entry.find("caption");
            if (caption != entry.end() && caption->is_string() && !caption->get<std::string>().empty())
                captions_[entry.at("name").get<std::string>()] = caption->get<std::string>();
        }
    } catch (const nlohmann::json::exception& e) {
        captions_.clear();
        engine::log::warning(list + " is malformed (" + e.what() + "); voice lines have no captions");
    }
}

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
            auto caption = captions_.find(key);
            clip = open_clip_file(path, key, &last_error, caption == captions_.end() ? "" : caption->second);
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
