/*
 * Finds sound files by plain name and keeps each result, so sources asking for the same name share
 * one clip. The constructor reads captions and headers from clips.json; get() then checks the
 * name, tries the extensions, and prefers a deferred clip built from the listed header over
 * opening the file. A name that cannot be resolved ends in an empty clip, so callers do not get
 * null.
 */
#include "platform/audio/clip_cache.h"

#include <algorithm>
#include <cstdint>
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
    // The list is optional: without it there are no captions, and get() opens each file it finds.
    if (!in) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& entry : doc.at("clips")) {
            const std::string name = entry.at("name").get<std::string>();
            auto caption = entry.find("caption");
            if (caption != entry.end() && caption->is_string() && !caption->get<std::string>().empty())
                captions_[name] = caption->get<std::string>();
            // The file's header as listed: opening every sound of a level to read
            // its header is a third of the level's load.
            const auto number = [&entry](const char* key) {
                auto it = entry.find(key);
                // Missing, negative or non-integer values read as 0, which the check below refuses
                // as a header.
                return it != entry.end() && it->is_number_unsigned() ? it->get<uint64_t>() : uint64_t{0};
            };
            auto file = entry.find("file");
            ListedHeader h;
            // Clamped before narrowing: a listed rate of 3000000000 becomes 2147483647 instead of
            // turning negative.
            h.sample_rate = int(std::min<uint64_t>(number("rate"), INT32_MAX));
            h.channels = int(std::min<uint64_t>(number("channels"), INT32_MAX));
            h.frames = int64_t(std::min<uint64_t>(number("frames"), INT64_MAX));
            h.bytes = number("bytes");
            if (file != entry.end() && file->is_string() && h.sample_rate > 0 && h.channels > 0 && h.frames > 0 &&
                h.bytes > 0) {
                h.file = file->get<std::string>();
                headers_[name] = std::move(h);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Entries before the bad one are already filled in; both maps are emptied so that a broken
        // list counts as no list.
        captions_.clear();
        headers_.clear();
        engine::log::warning(list + " is malformed (" + e.what() + "); voice lines have no captions");
    }
}

// The name becomes part of a path, so no character that could name a folder passes: "guns/shot"
// fails at the slash, "a..b" at the last check.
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
    // Failed names are stored as empty clips too, so a repeated request neither searches nor warns
    // again.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;

    std::string key(name);
    ClipPtr clip;
    if (!is_valid_name(name)) {
        engine::log::warning("audio clip name \"" + key + "\" is not a plain file name; using an empty clip");
    } else {
        std::string last_error = "no such file";
        bool found = false;
        // The first extension that exists decides: with both .ogg and .wav present the .wav is not
        // looked at, even if the .ogg cannot be decoded.
        for (const char* ext : {".ogg", ".wav", ".flac"}) {
            std::string path = directory_ + "/" + key + ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            found = true;
            auto caption = captions_.find(key);
            const std::string caption_text = caption == captions_.end() ? "" : caption->second;
            // The listed header stands for the file only while the file is the
            // size it was listed at; otherwise (a file changed since) it is read.
            if (auto h = headers_.find(key); h != headers_.end() && h->second.file == key + ext &&
                                              std::filesystem::file_size(path, ec) == h->second.bytes && !ec)
                clip = deferred_clip_file(path, key, h->second.sample_rate, h->second.channels, h->second.frames,
                                          caption_text);
            // Still null here when no listed header matched the file, so the file itself is
            // opened.
            if (!clip) clip = open_clip_file(path, key, &last_error, caption_text);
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
