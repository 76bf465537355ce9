// Clips as component fields: a scene file names a clip ("enemy_die_1") and the
// field holds the decoded clip, shared through the audio system's cache. A
// list of names fills a clip list. "" (or null for a single clip) means no clip.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/core/codec.h"

namespace engine {
namespace audio {

/// The clip `name` from the running engine's audio system, or, when none is
/// installed, from the sounds folder of the engine's assets. A missing clip gives
/// one warning and an empty clip (length 0) that plays nothing.
ClipPtr load_clip(std::string_view name);

}  // namespace audio

template <>
struct Codec<audio::ClipPtr> {
    static FieldType type() { return {FieldKind::String, FieldKind::String, "clip"}; }
    static bool from_value(const Value& v, audio::ClipPtr& out, std::string& err) {
        if (v.is_none()) {
            out.reset();
            return true;
        }
        if (v.kind() != Value::Kind::String) return detail::fail(err, "clip name", v);
        const std::string name = v.as_string();
        out = name.empty() ? nullptr : audio::load_clip(name);
        return true;
    }
    static Value to_value(const audio::ClipPtr& clip) { return clip ? Value(clip->name()) : Value(); }
};

}  // namespace engine
