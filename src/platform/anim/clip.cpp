// Clips: wrap modes, and the flat key tables with per-segment terms that sampling uses
// (see clip_sampling.h).
#include "platform/anim/clip.h"

#include "platform/anim/clip_sampling.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// Builds clips for fast sampling and maps playing time onto them. The constructor copies each
// track's keys into two flat arrays and works out per-segment terms once, so that sampling need
// not divide by key spacing or call acos each frame. Callers first pass playing time through
// wrap_time, then give the local time and their own cursor to the sample methods, which forward to
// ClipSampling. A built clip is not changed by these calls, so many players can share it.
constexpr float kMinLength = 1e-4f;
constexpr float kExactAbove = 0.7853982f;  // half-angle of a 90 degree turn

}  // namespace

std::string_view wrap_mode_name(WrapMode mode) {
    switch (mode) {
        case WrapMode::Once: return "once";
        case WrapMode::Clamp: return "clamp";
        case WrapMode::Loop: return "loop";
        case WrapMode::PingPong: return "ping_pong";
        case WrapMode::ClampForever: return "clamp_forever";
    }
    return "once";
}

// Compares with wrap_mode_name, so both directions share one spelling. A new mode must be added to
// this list as well as to that switch.
std::optional<WrapMode> wrap_mode_from_name(std::string_view name) {
    for (WrapMode m : {WrapMode::Once, WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong,
                       WrapMode::ClampForever}) {
        if (wrap_mode_name(m) == name) return m;
    }
    return std::nullopt;
}

bool wrap_mode_repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

Clip::Clip(std::string name, float length, WrapMode wrap, std::vector<Track> tracks)
    : name_(std::move(name)),
      length_(std::isfinite(length) ? std::max(length, kMinLength) : kMinLength),
      wrap_(wrap),
      tracks_(std::move(tracks)) {
    channels_.resize(tracks_.size());
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Channels& ch = channels_[i];
        const auto& pk = tracks_[i].position;
        // Ranges are kept as start index and count, since pointers would dangle when the flat
        // array grows.
        ch.pos_first = static_cast<std::uint32_t>(pos_keys_.size());
        ch.pos_count = static_cast<std::uint32_t>(pk.size());
        for (std::size_t s = 0; s < pk.size(); ++s) {
            // The last key, and a key at the same time as the next, gets inv_dt 0 instead of a
            // division by zero.
            const float dt = s + 1 < pk.size() ? pk[s + 1].time - pk[s].time : 0.0f;
            pos_keys_.push_back(PosKey{pk[s].time, dt > 0.0f ? 1.0f / dt : 0.0f, pk[s].value});
        }

        auto& keys = tracks_[i].rotation;
        // Works on the stored track, so tracks() also returns the normalised and sign-adjusted
        // rotations.
        for (auto& k : keys) k.value = glm::normalize(k.value);
        // Runs front to back because each key is compared with its predecessor after any flip.
        // Negating a quaternion leaves its rotation unchanged.
        for (std::size_t s = 0; s + 1 < keys.size(); ++s) {
            // Same hemisphere as the previous key, so every segment takes the short arc.
            if (glm::dot(keys[s].value, keys[s + 1].value) < 0.0f) keys[s + 1].value = -keys[s + 1].value;
        }
        ch.rot_first = static_cast<std::uint32_t>(rot_keys_.size());
        ch.rot_count = static_cast<std::uint32_t>(keys.size());
        for (std::size_t s = 0; s < keys.size(); ++s) {
            const glm::quat& q = keys[s].value;
            RotKey key{keys[s].time, 0.0f, 0.0f, 0.0f, glm::vec4(q.x, q.y, q.z, q.w)};
            if (s + 1 < keys.size()) {
                const float dt = keys[s + 1].time - keys[s].time;
                key.inv_dt = dt > 0.0f ? 1.0f / dt : 0.0f;
                // Rounding can push the dot product just past 1. The clamp keeps acos defined and
                // stops spread from turning negative, which would mark the segment as wide.
                const double d = std::clamp<double>(glm::dot(q, keys[s + 1].value), -1.0, 1.0);
                const double theta = std::acos(d);
                key.spread = static_cast<float>(1.0 - d);
                // Theta is half the turn between the keys. Wide segments store it for an exact
                // slerp, with -1 in spread as the marker.
                if (theta > kExactAbove) {
                    key.spread = -1.0f;
                    key.correction = static_cast<float>(theta);
                } else if (theta > 1e-5) {
                    // Blend factor that puts the normalised lerp exactly on the arc at s = 1/4
                    // (and by symmetry at 3/4); the cubic is exact at 0, 1/2 and 1.
                    const double ts = std::tan(0.25 * theta);
                    const double exact_t = ts / (std::sin(theta) + ts * (1.0 - d));
                    // 0.046875 is s(s−½)(s−1) at s = 1/4. For a 90 degree turn theta is 0.7854,
                    // exact_t is about 0.2599 and the correction about 0.211.
                    key.correction = static_cast<float>((exact_t - 0.25) / 0.046875);
                }
            }
            rot_keys_.push_back(key);
        }
    }
}

float Clip::wrap_time(float seconds, WrapMode mode) const {
    switch (mode) {
        case WrapMode::Loop: {
            // floor instead of fmod: several times cheaper, and exact enough for a pose.
            const float t = seconds - length_ * std::floor(seconds / length_);
            return std::clamp(t, 0.0f, length_);
        }
        case WrapMode::PingPong: {
            const float period = 2.0f * length_;
            const float t = std::clamp(seconds - period * std::floor(seconds / period), 0.0f, period);
            // The second half of the period runs backwards: with length 2, both 3 s and 5 s give
            // 1.
            return t > length_ ? period - t : t;
        }
        // Once, Clamp and ClampForever all hold the end here; what sets them apart is up to the
        // caller.
        default: return std::clamp(seconds, 0.0f, length_);
    }
}

glm::vec3 Clip::sample_position(std::size_t track, float t, std::uint32_t& cursor) const {
    // A bad track index or a track without position keys gives the origin and leaves the cursor
    // untouched. Callers that want such a channel left alone must check for keys themselves.
    if (track >= channels_.size() || channels_[track].pos_count == 0) return glm::vec3(0.0f);
    return detail::ClipSampling::position(detail::ClipSampling::view(*this), track, t, cursor);
}

glm::quat Clip::sample_rotation(std::size_t track, float t, std::uint32_t& cursor) const {
    if (track >= channels_.size() || channels_[track].rot_count == 0) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec4 q = detail::ClipSampling::rotation(detail::ClipSampling::view(*this), track, t, cursor);
    // The sampler returns x, y, z, w, while this glm constructor takes w first.
    return glm::quat(q.w, q.x, q.y, q.z);
}

}  // namespace engine::anim
