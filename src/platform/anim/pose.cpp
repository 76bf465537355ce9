// Pose look-up and applying a pose to a target.
#include "platform/anim/pose.h"

#include "platform/log/log.h"

namespace engine::anim {

const PartPose* Pose::find(std::string_view path) const {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i] == path) return &values_[i];
    }
    return nullptr;
}

void PoseBinding::bind(PoseTarget& target, const std::vector<std::string>& parts, std::string_view owner) {
    target_ = &target;
    handles_.assign(parts.size(), -1);
    rest_pos_.assign(parts.size(), glm::vec3(0.0f));
    rest_rot_.assign(parts.size(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int h = target.find_part(parts[i]);
        handles_[i] = h;
        if (h < 0) {
            // Once per binding: a clip naming a part the model lacks is a content fault,
            // and the rest of the model still animates.
            log::warning("anim: " + std::string(owner) + ": the model has no part '" + parts[i] + "'");
            continue;
        }
        rest_pos_[i] = target.local_position(h);
        rest_rot_[i] = target.local_rotation(h);
    }
}

void PoseBinding::apply(const Pose& pose) const {
    if (!target_) return;
    const auto& values = pose.values();
    const std::size_t n = std::min(values.size(), handles_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int h = handles_[i];
        if (h < 0) continue;
        if (values[i].has_position) target_->set_local_position(h, values[i].position);
        if (values[i].has_rotation) target_->set_local_rotation(h, values[i].rotation);
    }
}

}  // namespace engine::anim
