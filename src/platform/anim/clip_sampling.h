// Private to the anim module: the per-frame clip sampling, inline because it runs for
// every part of every animated model every frame. Rotations between keys use a
// normalised lerp whose blend factor is bent onto the arc (a few thousandths of a degree
// from a slerp, no trigonometry, and its length known from the keys' spread); segments
// wider than a right angle use the exact slerp.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "platform/anim/clip.h"

namespace engine::anim::detail {

struct ClipSampling {
    /// The clip's key tables, held in locals by the per-frame loops so that writing a
    /// pose (whose flags are bytes, and so may alias anything) does not reload them.
    struct View {
        const Clip::Channels* channels;
        const Clip::RotKey* rot_keys;
        const Clip::PosKey* pos_keys;
        std::size_t tracks;
    };
    static View view(const Clip& c) {
        return View{c.channels_.data(), c.rot_keys_.data(), c.pos_keys_.data(), c.channels_.size()};
    }

    // Keys k[0..n) with k[0].time < t < k[n-1].time; `cursor` is a hint only.
    template <typename Key>
    [[gnu::always_inline]] static std::uint32_t find_segment(const Key* k, std::uint32_t n, float t,
                                                             std::uint32_t& cursor) {
        std::uint32_t c = cursor;
        if (c + 1 < n && k[c].time <= t) {
            if (t < k[c + 1].time) return c;
            if (c + 2 < n && t < k[c + 2].time) return cursor = c + 1;
        }
        std::uint32_t lo = 0, hi = n - 1;
        while (hi - lo > 1) {
            const std::uint32_t mid = (lo + hi) / 2;
            if (k[mid].time <= t) lo = mid;
            else hi = mid;
        }
        return cursor = lo;
    }

    /// Local position of a track that has position keys, at local time `t` (seconds).
    [[gnu::always_inline]] static glm::vec3 position(const View& v, std::size_t track, float t,
                                                     std::uint32_t& cursor) {
        const Clip::Channels& ch = v.channels[track];
        const Clip::PosKey* k = v.pos_keys + ch.pos_first;
        const std::uint32_t n = ch.pos_count;
        if (t <= k[0].time) return k[0].value;
        if (t >= k[n - 1].time) return k[n - 1].value;
        const std::uint32_t s = find_segment(k, n, t, cursor);
        const float f = (t - k[s].time) * k[s].inv_dt;
        return k[s].value + (k[s + 1].value - k[s].value) * f;
    }

    /// Unit rotation (x, y, z, w) of a track that has rotation keys.
    [[gnu::always_inline]] static glm::vec4 rotation(const View& v, std::size_t track, float t,
                                                     std::uint32_t& cursor) {
        const Clip::Channels& ch = v.channels[track];
        const Clip::RotKey* k = v.rot_keys + ch.rot_first;
        const std::uint32_t n = ch.rot_count;
        if (t <= k[0].time) return k[0].q;
        if (t >= k[n - 1].time) return k[n - 1].q;
        const std::uint32_t s = find_segment(k, n, t, cursor);
        const Clip::RotKey& a = k[s];
        const glm::vec4& b = k[s + 1].q;
        const float f = (t - a.time) * a.inv_dt;
        if (a.spread < 0.0f) {
            const float angle = a.correction;
            const float inv_sin = 1.0f / std::sin(angle);
            return a.q * (std::sin((1.0f - f) * angle) * inv_sin) + b * (std::sin(f * angle) * inv_sin);
        }
        const float g = f + a.correction * f * (f - 0.5f) * (f - 1.0f);
        // |(1−g)·a + g·b|² = 1 − 2g(1−g)(1 − a·b)
        const float len2 = 1.0f - 2.0f * g * (1.0f - g) * a.spread;
        return (a.q + (b - a.q) * g) * (1.0f / std::sqrt(len2));
    }
};

}  // namespace engine::anim::detail
