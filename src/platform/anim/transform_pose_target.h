// Poses a scene object's hierarchy: part paths are child paths below the animated
// object ("body/arm_l"; "" is the object itself), and a pose sets their local
// position and rotation. Parts are held by handle, so a destroyed child is skipped.
#pragma once

#include <vector>

#include "platform/anim/pose.h"
#include "platform/core/ref.h"

namespace engine {
class Transform;
}

namespace engine::anim {

class TransformPoseTarget : public PoseTarget {
public:
    /// `root` is the animated object's transform; it must outlive this target.
    explicit TransformPoseTarget(Transform& root) : root_(&root) {}

    int find_part(std::string_view path) override;
    glm::vec3 local_position(int part) const override;
    glm::quat local_rotation(int part) const override;
    void set_local_position(int part, const glm::vec3& position) override;
    void set_local_rotation(int part, const glm::quat& rotation) override;

private:
    Transform* transform(int part) const;

    Transform* root_;
    std::vector<ObjectRef> parts_;
};

}  // namespace engine::anim
