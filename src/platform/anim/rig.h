// Private to the anim module: the union of part paths that a player's clips animate,
// and each clip's track-to-part table over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"

namespace engine::anim::detail {

class Rig {
public:
    /// Index of `path`, added when new.
    std::uint16_t index_of(std::string_view path) {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i] == path) return static_cast<std::uint16_t>(i);
        }
        parts_.emplace_back(path);
        return static_cast<std::uint16_t>(parts_.size() - 1);
    }
    /// Part index per track of `clip`.
    std::vector<std::uint16_t> map(const Clip& clip) {
        std::vector<std::uint16_t> out;
        out.reserve(clip.tracks().size());
        for (const Track& t : clip.tracks()) out.push_back(index_of(t.part));
        return out;
    }
    const std::vector<std::string>& parts() const { return parts_; }

private:
    std::vector<std::string> parts_;
};

}  // namespace engine::anim::detail
