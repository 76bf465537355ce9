// Private to the anim module: sums weighted clip samples per part and turns them into
// a pose. Rotations are summed on one hemisphere and normalised, which for the two or
// three clips of a cross-fade is indistinguishable from chained slerps and much cheaper.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/anim/clip.h"
#include "platform/anim/pose.h"

namespace engine::anim::detail {

class PoseBlender {
public:
    void resize(std::size_t parts);
    void clear();

    /// Adds clip `clip` sampled at local time `t` (seconds) with `weight`. `track_parts`
    /// maps each track to a part index; `cursors` holds two key cursors per track.
    void add_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t, float weight,
                  std::uint32_t* cursors);

    /// Writes the blended pose. Where the weights add up to less than 1 the rest pose (if
    /// given) makes up the difference; parts no clip touched are marked unposed.
    void finish(std::vector<PartPose>& out, const std::vector<glm::vec3>* rest_pos,
                const std::vector<glm::quat>* rest_rot) const;

private:
    std::vector<glm::vec3> pos_sum_;
    std::vector<float> pos_w_;
    std::vector<glm::quat> rot_sum_;
    std::vector<float> rot_w_;
};

/// Blends `layer` over `base` by `weight` on the parts `layer` poses (an override layer).
void blend_override(std::vector<PartPose>& base, const std::vector<PartPose>& layer, float weight);

}  // namespace engine::anim::detail
