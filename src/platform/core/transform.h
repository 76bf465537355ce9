// Position, rotation and scale of a scene object, local to its parent, with the
// world-space values derived through the parent chain. Coordinates are
// left-handed: +X right, +Y up, +Z forward; Euler angles are degrees applied
// Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& game_object() const { return owner_; }

    // Local values (relative to the parent).
    const glm::vec3& local_position() const { return local_position_; }
    const glm::quat& local_rotation() const { return local_rotation_; }
    const glm::vec3& local_scale() const { return local_scale_; }
    void set_local_position(const glm::vec3& p);
    void set_local_rotation(const glm::quat& q);
    void set_local_scale(const glm::vec3& s);
    glm::vec3 local_euler_angles() const;
    void set_local_euler_angles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossy_scale() const;
    void set_position(const glm::vec3& p);
    void set_rotation(const glm::quat& q);
    glm::vec3 euler_angles() const;
    void set_euler_angles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    /// Turns so that forward points at `target`; `world_up` keeps the roll.
    /// A zero direction leaves the rotation unchanged.
    void look_at(const glm::vec3& target, const glm::vec3& world_up = {0, 1, 0});
    void translate(const glm::vec3& delta, bool world_space = false);
    /// Rotates by Euler degrees in local space (or world space).
    void rotate(const glm::vec3& euler_degrees, bool world_space = false);

    /// Changes whenever the world pose may have changed (this object or an
    /// ancestor moved, turned, scaled or was re-parented); equal values mean the
    /// same world pose. Lets a reader that copies the pose skip unmoved objects.
    std::uint32_t world_revision() const;

    glm::mat4 local_to_world() const;
    glm::mat4 world_to_local() const;
    glm::vec3 transform_point(const glm::vec3& local) const;
    glm::vec3 inverse_transform_point(const glm::vec3& world) const;
    glm::vec3 transform_direction(const glm::vec3& local) const { return rotation() * local; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int child_count() const { return int(children_.size()); }
    Transform* child(int index) const;
    /// The child with that name, or a path "a/b/c" of names; nullptr when absent.
    Transform* find(std::string_view path) const;
    Transform* root();
    /// Re-parents; with keep_world the world pose is kept, otherwise the local one.
    void set_parent(Transform* parent, bool keep_world = true);
    void detach_children();
    bool is_child_of(const Transform* other) const;
    int sibling_index() const;

private:
    friend class GameObject;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 local_position_{0.0f};
    glm::quat local_rotation_{1, 0, 0, 0};
    glm::vec3 local_scale_{1.0f};

    // World values are read far more often than poses change (physics, rendering,
    // aiming all ask every frame), so they are kept until this object or one of
    // its ancestors moves. Invariant: a dirty object's descendants are all dirty.
    void moved();
    const glm::mat4& cached_world() const;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat world_rotation_{1, 0, 0, 0};
    mutable glm::vec3 world_scale_{1.0f};
    mutable bool world_dirty_ = true;
    // Bumped when a clean pose turns dirty: a pose read since the last bump has
    // left it clean, so any later change reaches it and bumps again.
    std::uint32_t world_revision_ = 0;
};

/// Euler angles (degrees, Z then X then Y) to a rotation and back.
glm::quat euler_to_quat(const glm::vec3& degrees);
glm::vec3 quat_to_euler(const glm::quat& q);

}  // namespace engine
