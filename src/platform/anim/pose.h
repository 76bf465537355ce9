// A pose: the local position and rotation of each animated part, as a player or an
// animator computed it for the current frame, and the target that receives it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::anim {

struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool has_position = false;  ///< false: no playing clip moves this part's position
    bool has_rotation = false;
};

class Pose {
public:
    /// Part paths, in the order of values().
    const std::vector<std::string>& parts() const { return parts_; }
    const std::vector<PartPose>& values() const { return values_; }
    /// The pose of the part at `path`, or null when no clip of this player names it.
    const PartPose* find(std::string_view path) const;

    // For the players that fill it.
    std::vector<std::string>& mutable_parts() { return parts_; }
    std::vector<PartPose>& mutable_values() { return values_; }

private:
    std::vector<std::string> parts_;
    std::vector<PartPose> values_;
};

/// The model a pose is applied to. The scene bridge implements it over a scene object's
/// child transforms; tests implement it over a map.
class PoseTarget {
public:
    virtual ~PoseTarget() = default;
    /// A handle for the part at `path` below the animated object ("" is the object itself,
    /// "body/arm_l" a grandchild), or -1 when there is no such part.
    virtual int find_part(std::string_view path) = 0;
    virtual glm::vec3 local_position(int part) const = 0;
    virtual glm::quat local_rotation(int part) const = 0;
    virtual void set_local_position(int part, const glm::vec3& position) = 0;
    virtual void set_local_rotation(int part, const glm::quat& rotation) = 0;
};

/// The parts of a pose resolved on one target, with the target's rest pose (its local
/// values at binding time), which fills in where the clips' weights add up to less than 1.
class PoseBinding {
public:
    /// Resolves `parts` on `target`; a missing part is warned about once and skipped.
    void bind(PoseTarget& target, const std::vector<std::string>& parts, std::string_view owner);
    bool bound_to(const PoseTarget& target, std::size_t part_count) const {
        return target_ == &target && handles_.size() == part_count;
    }
    void clear() { target_ = nullptr; handles_.clear(); }
    /// Writes every posed part to the bound target.
    void apply(const Pose& pose) const;

    const std::vector<glm::vec3>& rest_positions() const { return rest_pos_; }
    const std::vector<glm::quat>& rest_rotations() const { return rest_rot_; }

private:
    PoseTarget* target_ = nullptr;
    std::vector<int> handles_;
    std::vector<glm::vec3> rest_pos_;
    std::vector<glm::quat> rest_rot_;
};

}  // namespace engine::anim
