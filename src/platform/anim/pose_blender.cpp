// Weighted pose accumulation, the rest-pose fill and override layers.
#include "platform/anim/pose_blender.h"

#include "platform/anim/clip_sampling.h"

#include <algorithm>
#include <cmath>

namespace engine::anim::detail {

namespace {

// Scales a summed quaternion, held as x, y, z, w, back to unit length.
glm::quat normalised(const glm::vec4& q) {
    const float len2 = glm::dot(q, q);
    // Opposed rotations can cancel to almost nothing, and dividing by that length would give
    // infinities. The negated test also catches NaN, so both cases end as the identity.
    if (!(len2 > 1e-20f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float s = 1.0f / std::sqrt(len2);
    return glm::quat(q.w * s, q.x * s, q.y * s, q.z * s);
}

}  // namespace

void PoseBlender::begin(std::size_t parts) {
    // The buffers only grow, so they may be longer than this blend. Just the first `parts` entries
    // are zeroed below; later ones keep old sums, so finish must not be given a pose longer than
    // `parts`.
    if (pos_w_.size() < parts) {
        pos_sum_.resize(parts);
        pos_w_.resize(parts);
        rot_sum_.resize(parts);
        rot_w_.resize(parts);
    }
    std::fill_n(pos_sum_.begin(), parts, glm::vec3(0.0f));
    std::fill_n(pos_w_.begin(), parts, 0.0f);
    std::fill_n(rot_sum_.begin(), parts, glm::vec4(0.0f));
    std::fill_n(rot_w_.begin(), parts, 0.0f);
}

// The blender belongs to the calling thread and keeps its sums until the next begin, so two blends
// in progress at once need different slots. The mask maps any other number onto the two slots,
// such as 2 to 0.
PoseBlender& scratch_blender(int which) {
    thread_local PoseBlender blenders[2];
    return blenders[which & 1];
}

void PoseBlender::add_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                           float weight, std::uint32_t* cursors) {
    // A zero, negative or NaN weight adds nothing, and the clip's key cursors stay where they
    // were.
    if (!(weight > 0.0f)) return;
    using S = ClipSampling;
    const S::View v = S::view(clip);
    for (std::size_t i = 0; i < v.tracks; ++i) {
        const std::uint16_t p = track_parts[i];
        // Position and rotation are weighed separately, because a track may have keys for just one
        // of them. Cursor 2i serves the position and 2i + 1 the rotation.
        if (v.channels[i].pos_count) {
            pos_sum_[p] += S::position(v, i, t, cursors[2 * i]) * weight;
            pos_w_[p] += weight;
        }
        if (v.channels[i].rot_count) {
            const glm::vec4 q = S::rotation(v, i, t, cursors[2 * i + 1]);
            glm::vec4& sum = rot_sum_[p];
            // q and -q are the same rotation but would cancel in a sum, so a sample facing away
            // from the sum is subtracted. With sum w = 0.5 and a sample w = -1 at weight 0.5, the
            // result is 1, not 0. The first sample meets a zero sum and keeps its sign.
            sum += q * (glm::dot(sum, q) < 0.0f ? -weight : weight);
            rot_w_[p] += weight;
        }
    }
}

void PoseBlender::write_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                             std::uint32_t* cursors, std::vector<PartPose>& out) {
    // Only the flags are cleared; old values stay behind them. `out` must already be long enough
    // for every index in `track_parts`, since nothing here checks or resizes it.
    for (PartPose& p : out) p.has_position = p.has_rotation = false;
    using S = ClipSampling;
    const S::View v = S::view(clip);
    const std::uint16_t* parts = track_parts.data();
    PartPose* poses = out.data();
    for (std::size_t i = 0; i < v.tracks; ++i) {
        PartPose& pose = poses[parts[i]];
        if (v.channels[i].pos_count) {
            pose.position = S::position(v, i, t, cursors[2 * i]);
            pose.has_position = true;
        }
        if (v.channels[i].rot_count) {
            const glm::vec4 q = S::rotation(v, i, t, cursors[2 * i + 1]);
            pose.rotation = glm::quat(q.w, q.x, q.y, q.z);
            pose.has_rotation = true;
        }
    }
}

namespace {

glm::vec4 xyzw(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

// normalize(a·(1 − w) + b·w) on the shorter arc.
glm::quat nlerp(const glm::vec4& a, const glm::vec4& b, float w) {
    // Negating the weight of b has the same effect as negating b itself, which keeps the blend off
    // the long way round.
    const float wb = glm::dot(a, b) < 0.0f ? -w : w;
    return normalised(a * (1.0f - w) + b * wb);
}

}  // namespace

void PoseBlender::blend_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                             std::uint32_t* cursors, float weight, std::vector<PartPose>& out,
                             const std::vector<glm::vec3>* rest_pos, const std::vector<glm::quat>* rest_rot) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    // The rest pose is used for both channels or for neither: each array must be given and cover
    // all of `out`.
    const bool rest = rest_pos && rest_rot && rest_pos->size() >= out.size() && rest_rot->size() >= out.size();
    // Which channels the second clip touched, to fade the first clip's others to rest.
    thread_local std::vector<std::uint8_t> touched;
    // Bit 1 marks a position and bit 2 a rotation. The buffer is kept per thread, so the marks of
    // the previous call must be wiped here.
    touched.assign(out.size(), 0);
    using S = ClipSampling;
    const S::View v = S::view(clip);
    for (std::size_t i = 0; i < v.tracks; ++i) {
        const std::uint16_t p = track_parts[i];
        PartPose& pose = out[p];
        if (v.channels[i].pos_count) {
            const glm::vec3 b = S::position(v, i, t, cursors[2 * i]);
            // From 2 towards 6 at w = 0.25 gives 3. Where the first clip left the part unposed,
            // its share comes from the rest pose; without one the second clip's value stands
            // alone, undiluted by w.
            if (pose.has_position) pose.position += (b - pose.position) * w;
            else pose.position = rest ? (*rest_pos)[p] + (b - (*rest_pos)[p]) * w : b;
            pose.has_position = true;
            touched[p] |= 1;
        }
        if (v.channels[i].rot_count) {
            const glm::vec4 b = S::rotation(v, i, t, cursors[2 * i + 1]);
            if (pose.has_rotation) pose.rotation = nlerp(xyzw(pose.rotation), b, w);
            else pose.rotation = rest ? nlerp(xyzw((*rest_rot)[p]), b, w) : glm::quat(b.w, b.x, b.y, b.z);
            pose.has_rotation = true;
            touched[p] |= 2;
        }
    }
    // Without a rest pose, channels that only the first clip moves keep their value, as dividing
    // by their own weight would give.
    if (!rest) return;
    for (std::size_t p = 0; p < out.size(); ++p) {
        PartPose& pose = out[p];
        // The second clip's share goes to rest here: a position of 4 with rest 0 and w = 0.25
        // becomes 3.
        if (pose.has_position && !(touched[p] & 1)) pose.position += ((*rest_pos)[p] - pose.position) * w;
        if (pose.has_rotation && !(touched[p] & 2)) pose.rotation = nlerp(xyzw(pose.rotation), xyzw((*rest_rot)[p]), w);
    }
}

void PoseBlender::finish(std::vector<PartPose>& out, const std::vector<glm::vec3>* rest_pos,
                         const std::vector<glm::quat>* rest_rot) const {
    const std::size_t n = std::min(out.size(), pos_w_.size());
    for (std::size_t p = 0; p < n; ++p) {
        PartPose& pose = out[p];
        const float pw = pos_w_[p];
        pose.has_position = pw > 0.0f;
        if (pose.has_position) {
            // The 0.999 margin keeps rounding in weights meant to total 1 from pulling in the rest
            // pose. A position of 3 at weight 0.6 with rest 1 gives 1.8 + 0.4 = 2.2; without rest,
            // 1.8 / 0.6 = 3. Totals above 1 are averaged by the same division.
            if (pw < 0.999f && rest_pos && p < rest_pos->size()) {
                pose.position = pos_sum_[p] + (*rest_pos)[p] * (1.0f - pw);
            } else {
                pose.position = pos_sum_[p] / pw;
            }
        }
        const float rw = rot_w_[p];
        pose.has_rotation = rw > 0.0f;
        if (pose.has_rotation) {
            glm::vec4 sum = rot_sum_[p];
            if (rw < 0.999f && rest_rot && p < rest_rot->size()) {
                const glm::quat& q = (*rest_rot)[p];
                const glm::vec4 r(q.x, q.y, q.z, q.w);
                // The rest rotation is turned to the sum's side before it takes the missing
                // weight. No division by rw is needed, since normalising removes the scale.
                sum += r * ((glm::dot(sum, r) < 0.0f ? -1.0f : 1.0f) * (1.0f - rw));
            }
            pose.rotation = normalised(sum);
        }
    }
}

void blend_override(std::vector<PartPose>& base, const std::vector<PartPose>& layer, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    // Leaving here matters for parts the base does not pose: below, they would take the layer's
    // value in full whatever the weight.
    if (w <= 0.0f) return;
    const std::size_t n = std::min(base.size(), layer.size());
    for (std::size_t p = 0; p < n; ++p) {
        const PartPose& l = layer[p];
        PartPose& b = base[p];
        if (l.has_position) {
            b.position = b.has_position ? glm::mix(b.position, l.position, w) : l.position;
            b.has_position = true;
        }
        if (l.has_rotation) {
            b.rotation = b.has_rotation ? glm::slerp(b.rotation, l.rotation, w) : l.rotation;
            b.has_rotation = true;
        }
    }
}

}  // namespace engine::anim::detail
