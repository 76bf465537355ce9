// Weighted pose accumulation, the rest-pose fill and override layers.
#include "platform/anim/pose_blender.h"

#include <algorithm>
#include <cmath>

namespace engine::anim::detail {

namespace {

glm::quat normalised(const glm::quat& q) {
    const float len2 = glm::dot(q, q);
    if (!(len2 > 1e-20f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q * (1.0f / std::sqrt(len2));
}

}  // namespace

void PoseBlender::resize(std::size_t parts) {
    pos_sum_.assign(parts, glm::vec3(0.0f));
    pos_w_.assign(parts, 0.0f);
    rot_sum_.assign(parts, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    rot_w_.assign(parts, 0.0f);
}

void PoseBlender::clear() {
    std::fill(pos_sum_.begin(), pos_sum_.end(), glm::vec3(0.0f));
    std::fill(pos_w_.begin(), pos_w_.end(), 0.0f);
    std::fill(rot_sum_.begin(), rot_sum_.end(), glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    std::fill(rot_w_.begin(), rot_w_.end(), 0.0f);
}

void PoseBlender::add_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                           float weight, std::uint32_t* cursors) {
    if (!(weight > 0.0f)) return;
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::uint16_t p = track_parts[i];
        if (!tracks[i].position.empty()) {
            pos_sum_[p] += clip.sample_position(i, t, cursors[2 * i]) * weight;
            pos_w_[p] += weight;
        }
        if (!tracks[i].rotation.empty()) {
            const glm::quat q = clip.sample_rotation(i, t, cursors[2 * i + 1]);
            glm::quat& sum = rot_sum_[p];
            const float w = glm::dot(sum, q) < 0.0f ? -weight : weight;
            sum.w += q.w * w;
            sum.x += q.x * w;
            sum.y += q.y * w;
            sum.z += q.z * w;
            rot_w_[p] += weight;
        }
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
            if (pw < 0.999f && rest_pos && p < rest_pos->size()) {
                pose.position = pos_sum_[p] + (*rest_pos)[p] * (1.0f - pw);
            } else {
                pose.position = pos_sum_[p] / pw;
            }
        }
        const float rw = rot_w_[p];
        pose.has_rotation = rw > 0.0f;
        if (pose.has_rotation) {
            glm::quat sum = rot_sum_[p];
            if (rw < 0.999f && rest_rot && p < rest_rot->size()) {
                const glm::quat& r = (*rest_rot)[p];
                const float w = (glm::dot(sum, r) < 0.0f ? -1.0f : 1.0f) * (1.0f - rw);
                sum.w += r.w * w;
                sum.x += r.x * w;
                sum.y += r.y * w;
                sum.z += r.z * w;
            }
            pose.rotation = normalised(sum);
        }
    }
}

void blend_override(std::vector<PartPose>& base, const std::vector<PartPose>& layer, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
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
