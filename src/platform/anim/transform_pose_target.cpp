// Child look-up by path and local pose writes for TransformPoseTarget.
#include "platform/anim/transform_pose_target.h"

#include "platform/core/game_object.h"

namespace engine::anim {

// Turns part paths into integer handles that index parts_, then reads and writes local transforms
// through them. find_part has to run first to give out a handle, and it returns the same one for
// an object it already holds. Entries are never removed, so a handle keeps its meaning.
int TransformPoseTarget::find_part(std::string_view path) {
    Transform* t = path.empty() ? root_ : root_->find(path);
    if (!t) return -1;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].get() == &t->game_object()) return static_cast<int>(i);
    }
    parts_.push_back(ObjectRef(&t->game_object()));
    return static_cast<int>(parts_.size() - 1);
}

// Null for a handle out of range, such as the -1 from find_part, or when the reference yields no
// object. The getters then return zero or identity, and the setters do nothing.
Transform* TransformPoseTarget::transform(int part) const {
    if (part < 0 || part >= static_cast<int>(parts_.size())) return nullptr;
    GameObject* o = parts_[part].get();
    return o ? &o->transform() : nullptr;
}

glm::vec3 TransformPoseTarget::local_position(int part) const {
    Transform* t = transform(part);
    return t ? t->local_position() : glm::vec3(0.0f);
}

glm::quat TransformPoseTarget::local_rotation(int part) const {
    Transform* t = transform(part);
    return t ? t->local_rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void TransformPoseTarget::set_local_position(int part, const glm::vec3& position) {
    if (Transform* t = transform(part)) t->set_local_position(position);
}

void TransformPoseTarget::set_local_rotation(int part, const glm::quat& rotation) {
    if (Transform* t = transform(part)) t->set_local_rotation(rotation);
}

}  // namespace engine::anim
