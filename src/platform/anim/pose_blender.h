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
    /// Starts a blend of `parts` parts (grows the buffers when needed; no allocation after).
    void begin(std::size_t parts);

    /// Adds clip `clip` sampled at local time `t` (seconds) with `weight`. `track_parts`
    /// maps each track to a part index; `cursors` holds two key cursors per track.
    void add_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t, float weight,
                  std::uint32_t* cursors);

    /// Writes clip `clip` at local time `t` straight into `out`, for a clip that is alone at
    /// full weight (no blending needed). Parts it does not animate are marked unposed.
    static void write_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                           std::uint32_t* cursors, std::vector<PartPose>& out);

    /// Blends clip `clip` at local time `t` into `out` by `weight` (0..1), where `out`
    /// holds what write_clip wrote for another clip: the same result as adding both
    /// clips with weights 1 − weight and weight and finishing, for the cross-fade
    /// between two states, without the sums. `rest_*` may be null.
    static void blend_clip(const Clip& clip, const std::vector<std::uint16_t>& track_parts, float t,
                           std::uint32_t* cursors, float weight, std::vector<PartPose>& out,
                           const std::vector<glm::vec3>* rest_pos, const std::vector<glm::quat>* rest_rot);

    /// Writes the blended pose for the first out.size() parts. Where the weights add up to less than 1 the rest pose (if
    /// given) makes up the difference; parts no clip touched are marked unposed.
    void finish(std::vector<PartPose>& out, const std::vector<glm::vec3>* rest_pos,
                const std::vector<glm::quat>* rest_rot) const;

private:
    std::vector<glm::vec3> pos_sum_;
    std::vector<float> pos_w_;
    std::vector<glm::vec4> rot_sum_;  // x, y, z, w
    std::vector<float> rot_w_;
};

/// A blender for scratch use on this thread (`which` 0 or 1 for two at once). Animators
/// share it, which keeps it in cache however many animators there are.
PoseBlender& scratch_blender(int which);

/// Blends `layer` over `base` by `weight` on the parts `layer` poses (an override layer).
void blend_override(std::vector<PartPose>& base, const std::vector<PartPose>& layer, float weight);

}  // namespace engine::anim::detail
