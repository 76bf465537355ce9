// Animation clips: named keyframed motion of a model's parts, shared read-only by
// every player and animator that uses them. A clip knows how to sample one of its
// tracks at a local time; how time wraps (loop, ping-pong, clamp) is the caller's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::anim {

namespace detail {
struct ClipSampling;
}

/// What a clip does when its time runs past its end.
enum class WrapMode {
    Once,          ///< ends; the parts go back to the first frame and the time rewinds to 0
    Clamp,         ///< ends; the parts keep the last frame and the normalised time stays 1
    Loop,          ///< starts over, forever
    PingPong,      ///< plays backwards to the start, then forwards again, forever
    ClampForever,  ///< keeps playing, holding the last frame, until stopped
};

/// "once", "clamp", "loop", "ping_pong", "clamp_forever".
std::string_view wrap_mode_name(WrapMode mode);
/// The wrap mode of a name written by wrap_mode_name, or nothing.
std::optional<WrapMode> wrap_mode_from_name(std::string_view name);
/// Whether clips with that mode play on past their length (loop, ping-pong).
bool wrap_mode_repeats(WrapMode mode);

struct PositionKey {
    float time = 0.0f;  ///< seconds from the clip's start
    glm::vec3 value{0.0f};
};

struct RotationKey {
    float time = 0.0f;  ///< seconds from the clip's start
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Keyframes of one part. Keys are in time order; an empty list leaves that channel alone.
struct Track {
    std::string part;  ///< path below the animated object, "body/arm_l"; "" is the object itself
    std::vector<PositionKey> position;
    std::vector<RotationKey> rotation;
};

class Clip {
public:
    /// Builds a clip. `length` (seconds) is raised to a tiny minimum so that time can be
    /// normalised; keys must be sorted by time (the loaders check it).
    Clip(std::string name, float length, WrapMode wrap, std::vector<Track> tracks);

    const std::string& name() const { return name_; }
    /// Length in seconds.
    float length() const { return length_; }
    WrapMode wrap_mode() const { return wrap_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    /// Local time in [0, length] for a playing time `seconds` (any value) under `mode`.
    float wrap_time(float seconds, WrapMode mode) const;

    /// Position of track `track` at local time `t` (seconds), linear between keys.
    /// `cursor` caches the last key segment; start it at 0, keep it per player.
    glm::vec3 sample_position(std::size_t track, float t, std::uint32_t& cursor) const;
    /// Rotation of track `track` at local time `t`, spherical between keys (shortest arc).
    glm::quat sample_rotation(std::size_t track, float t, std::uint32_t& cursor) const;

private:
    friend struct detail::ClipSampling;

    // The keys again, flat and with per-segment terms, for sampling every frame.
    struct RotKey {
        float time;
        float inv_dt;  // 1 / (time to the next key)
        // Normal segments: k in t' = s + k·s·(s−½)·(s−1), which bends a normalised lerp onto
        // the arc. Wide segments (spread < 0): the half-angle, for an exact slerp.
        float correction;
        float spread;  // 1 − dot(this key, next key): gives the lerp's length without a dot product
        glm::vec4 q;   // x, y, z, w
    };
    struct PosKey {
        float time;
        float inv_dt;
        glm::vec3 value;
    };
    struct Channels {
        std::uint32_t pos_first, pos_count, rot_first, rot_count;
    };

    std::string name_;
    float length_;
    WrapMode wrap_;
    std::vector<Track> tracks_;
    std::vector<Channels> channels_;  // per track
    std::vector<RotKey> rot_keys_;
    std::vector<PosKey> pos_keys_;
};

}  // namespace engine::anim
