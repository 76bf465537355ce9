// Clip sampling. Rotations between keys use a normalised lerp whose blend factor is
// bent so that it matches a slerp to a few thousandths of a degree; it costs no
// trigonometry per sample. Segments wider than a right angle use the exact slerp.
#include "platform/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

constexpr float kMinLength = 1e-4f;
constexpr float kExactAbove = 0.7853982f;  // half-angle of a 90 degree turn

template <typename Key>
std::uint32_t find_segment(const std::vector<Key>& keys, float t, std::uint32_t& cursor) {
    // Caller guarantees keys.front().time < t < keys.back().time and size >= 2.
    std::uint32_t c = cursor;
    if (c + 1 < keys.size() && keys[c].time <= t) {
        if (t < keys[c + 1].time) return c;
        if (c + 2 < keys.size() && t < keys[c + 2].time) return cursor = c + 1;
    }
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Key& k) { return time < k.time; });
    c = static_cast<std::uint32_t>(std::max<std::ptrdiff_t>(0, (it - keys.begin()) - 1));
    return cursor = std::min<std::uint32_t>(c, static_cast<std::uint32_t>(keys.size() - 2));
}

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
    segments_.resize(tracks_.size());
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        auto& keys = tracks_[i].rotation;
        for (auto& k : keys) k.value = glm::normalize(k.value);
        auto& segs = segments_[i];
        segs.resize(keys.size() > 1 ? keys.size() - 1 : 0);
        for (std::size_t s = 0; s + 1 < keys.size(); ++s) {
            // Same hemisphere as the previous key, so every segment takes the short arc.
            if (glm::dot(keys[s].value, keys[s + 1].value) < 0.0f) keys[s + 1].value = -keys[s + 1].value;
            const double d = std::clamp<double>(glm::dot(keys[s].value, keys[s + 1].value), -1.0, 1.0);
            const double theta = std::acos(d);
            Segment& seg = segs[s];
            seg.angle = static_cast<float>(theta);
            if (theta > kExactAbove) {
                seg.exact = true;
                seg.inv_sin = static_cast<float>(1.0 / std::sin(theta));
            } else if (theta > 1e-5) {
                // Blend factor that puts the normalised lerp exactly on the arc at s = 1/4
                // (and by symmetry at 3/4); the cubic is exact at 0, 1/2 and 1.
                const double ts = std::tan(0.25 * theta);
                const double exact_t = ts / (std::sin(theta) + ts * (1.0 - d));
                seg.correction = static_cast<float>((exact_t - 0.25) / 0.046875);
            }
        }
    }
}

float Clip::wrap_time(float seconds, WrapMode mode) const {
    switch (mode) {
        case WrapMode::Loop: {
            float t = std::fmod(seconds, length_);
            return t < 0.0f ? t + length_ : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(seconds, 2.0f * length_);
            if (t < 0.0f) t += 2.0f * length_;
            return t > length_ ? 2.0f * length_ - t : t;
        }
        default: return std::clamp(seconds, 0.0f, length_);
    }
}

glm::vec3 Clip::sample_position(std::size_t track, float t, std::uint32_t& cursor) const {
    const auto& keys = tracks_[track].position;
    if (keys.empty()) return glm::vec3(0.0f);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const std::uint32_t s = find_segment(keys, t, cursor);
    const PositionKey& a = keys[s];
    const PositionKey& b = keys[s + 1];
    const float f = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

glm::quat Clip::sample_rotation(std::size_t track, float t, std::uint32_t& cursor) const {
    const auto& keys = tracks_[track].rotation;
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const std::uint32_t s = find_segment(keys, t, cursor);
    const RotationKey& a = keys[s];
    const RotationKey& b = keys[s + 1];
    const Segment& seg = segments_[track][s];
    const float f = (t - a.time) / (b.time - a.time);
    if (seg.exact) {
        const float wa = std::sin((1.0f - f) * seg.angle) * seg.inv_sin;
        const float wb = std::sin(f * seg.angle) * seg.inv_sin;
        return glm::quat(a.value.w * wa + b.value.w * wb, a.value.x * wa + b.value.x * wb,
                         a.value.y * wa + b.value.y * wb, a.value.z * wa + b.value.z * wb);
    }
    const float g = f + seg.correction * f * (f - 0.5f) * (f - 1.0f);
    const glm::quat q(a.value.w + (b.value.w - a.value.w) * g, a.value.x + (b.value.x - a.value.x) * g,
                      a.value.y + (b.value.y - a.value.y) * g, a.value.z + (b.value.z - a.value.z) * g);
    return q * (1.0f / std::sqrt(glm::dot(q, q)));
}

}  // namespace engine::anim
