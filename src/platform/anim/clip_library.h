// Clips by name, and the JSON clip format.
//
// A clip file holds one clip object or {"clips": [clip, ...]}. A clip:
//
//   { "name": "walk",              // required, unique in the file
//     "length": 1.0,               // seconds; default: the time of the last key
//     "wrap": "loop",              // once (default) | clamp | loop | ping_pong | clamp_forever
//     "tracks": [
//       { "part": "body/leg_l",    // path of a child below the animated object; "" = the object
//         "position":   [[0.0, 0, 0, 0], [0.5, 0, 0.1, 0]],  // [time, x, y, z], local position
//         "rotation":   [[0.0, 0, 0, 0], [0.5, 20, 0, 0]],   // [time, x, y, z] Euler degrees
//         "quaternion": [[0.0, 0, 0, 0, 1]] } ] }             // [time, x, y, z, w], instead of rotation
//
// Key times are seconds, strictly increasing, within [0, length]. Rotations between keys
// take the shorter arc. Euler angles apply Z, then X, then Y, as everywhere in the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/loaded.h"

namespace engine::anim {

class ClipLibrary {
public:
    /// Adds a clip under its name, replacing one of the same name.
    void add(std::shared_ptr<const Clip> clip);
    /// Adds every clip of `other`, replacing those of the same names.
    void merge(const ClipLibrary& other);
    /// The clip of that name, or null.
    std::shared_ptr<const Clip> find(std::string_view name) const;
    std::size_t size() const { return order_.size(); }
    /// Clip names in the order they were first added.
    const std::vector<std::string>& names() const { return order_; }

private:
    std::unordered_map<std::string, std::shared_ptr<const Clip>> clips_;
    std::vector<std::string> order_;
};

/// Parses clip JSON. `source` names the text in error messages (usually its file path).
Loaded<ClipLibrary> parse_clips(std::string_view json_text, std::string_view source);
/// Reads and parses a clip file. Errors are also written to the log.
Loaded<ClipLibrary> load_clips(const std::string& path);

/// Rotation of Euler angles in degrees (Z, then X, then Y).
glm::quat euler_degrees(const glm::vec3& degrees);

}  // namespace engine::anim
