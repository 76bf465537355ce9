/*
 * Keeps each pose as local position, rotation and scale, and derives the world values lazily
 * through the parent chain. Local setters end in moved(), which marks the subtree dirty;
 * cached_world() refreshes the ancestors first, then this object, and leaves both clean. World
 * setters convert into the parent's space and store the local result, so local values remain the
 * one source. Re-parenting uses the same marking and then notifies the owning object.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace engine {
namespace {

// Brings degrees into [0, 360). fmod keeps the sign, so -30 stays -30 and the next step makes it
// 330.
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A rounding leftover such as -0.001 / 100 would otherwise read as almost 360; it snaps to 0.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

}  // namespace

glm::quat euler_to_quat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y. quat_to_euler takes apart exactly this
    // product, so the two must change together.
    return qy * qx * qz;
}

glm::vec3 quat_to_euler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes a matrix by column first; this lets the formulas below use row, column.
    auto at = [&](int row, int col) { return m[col][row]; };
    // In the Y * X * Z product this element is -sin(x). Rounding can push it just past 1, where
    // asin gives NaN, hence the clamp.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or 270 degrees, Y and Z turn about the same axis and cannot be told
        // apart, so y takes the whole turn and z is 0.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

void Transform::set_local_position(const glm::vec3& p) {
    local_position_ = p;
    moved();
}
void Transform::set_local_rotation(const glm::quat& q) {
    local_rotation_ = glm::normalize(q);
    moved();
}
void Transform::set_local_scale(const glm::vec3& s) {
    local_scale_ = s;
    moved();
}
glm::vec3 Transform::local_euler_angles() const { return quat_to_euler(local_rotation_); }
void Transform::set_local_euler_angles(const glm::vec3& d) {
    local_rotation_ = euler_to_quat(d);
    moved();
}

void Transform::moved() {
    // Stop at a dirty object: its descendants are dirty already.
    if (world_dirty_) return;
    world_dirty_ = true;
    // Several changes between two refreshes count once, because the early return skips this while
    // dirty.
    ++world_revision_;
    for (Transform* c : children_) c->moved();
}

const glm::mat4& Transform::cached_world() const {
    if (world_dirty_) {
        // The same products, in the same order, as computing them afresh.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                      glm::scale(glm::mat4(1.0f), local_scale_);
        if (parent_) {
            // Must run before the parent's rotation and scale are read, since it refreshes those
            // too. It also means a clean object has clean ancestors, which the early stop in
            // moved() relies on.
            world_ = parent_->cached_world() * m;
            world_rotation_ = parent_->world_rotation_ * local_rotation_;
            // Multiplied axis by axis, so under a turned, unevenly scaled parent this only
            // approximates the scale held in world_.
            world_scale_ = parent_->world_scale_ * local_scale_;
        } else {
            world_ = m;
            world_rotation_ = local_rotation_;
            world_scale_ = local_scale_;
        }
        world_dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::local_to_world() const { return cached_world(); }

std::uint32_t Transform::world_revision() const {
    // Leaves the pose clean, so that the next change bumps the revision.
    cached_world();
    return world_revision_;
}

glm::mat4 Transform::world_to_local() const { return glm::inverse(local_to_world()); }

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->cached_world() * glm::vec4(local_position_, 1.0f)) : local_position_;
}

glm::quat Transform::rotation() const {
    cached_world();
    return world_rotation_;
}

glm::vec3 Transform::lossy_scale() const {
    cached_world();
    return world_scale_;
}

void Transform::set_position(const glm::vec3& p) {
    local_position_ = parent_ ? glm::vec3(parent_->world_to_local() * glm::vec4(p, 1.0f)) : p;
    moved();
}

void Transform::set_rotation(const glm::quat& q) {
    // World is parent * local, so local is inverse(parent) * world.
    local_rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    moved();
}

glm::vec3 Transform::euler_angles() const { return quat_to_euler(rotation()); }
void Transform::set_euler_angles(const glm::vec3& d) { set_rotation(euler_to_quat(d)); }

void Transform::look_at(const glm::vec3& target, const glm::vec3& world_up) {
    glm::vec3 dir = target - position();
    float len = glm::length(dir);
    // Written as a negation so that a NaN length returns as well.
    if (!(len > 1e-6f)) return;
    dir /= len;
    glm::vec3 up = world_up;
    // Within about 0.8 degrees of the up vector the cross product below nearly vanishes and right
    // loses its direction, so +Z stands in as up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Left-handed look rotation: columns are right, up, forward.
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    glm::vec3 new_up = glm::cross(dir, right);
    glm::mat3 basis(right, new_up, dir);
    set_rotation(glm::quat_cast(basis));
}

// A local delta is turned but not scaled: (0, 0, 1) moves one world unit forward, even under a
// scaled parent.
void Transform::translate(const glm::vec3& delta, bool world_space) {
    if (world_space)
        set_position(position() + delta);
    else
        set_position(position() + rotation() * delta);
}

// The world turn multiplies on the left, about the world axes; the local turn multiplies on the
// right, about the object's own.
void Transform::rotate(const glm::vec3& euler_degrees, bool world_space) {
    glm::quat r = euler_to_quat(euler_degrees);
    if (world_space)
        set_rotation(r * rotation());
    else
        set_local_rotation(local_rotation_ * r);
}

glm::vec3 Transform::transform_point(const glm::vec3& local) const {
    return glm::vec3(local_to_world() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverse_transform_point(const glm::vec3& world) const {
    return glm::vec3(world_to_local() * glm::vec4(world, 1.0f));
}

Transform* Transform::child(int index) const {
    return (index >= 0 && index < int(children_.size())) ? children_[size_t(index)] : nullptr;
}

// Takes one name per pass: "a/b" finds child a, then b under it. Among equal names the first child
// wins, and an empty path gives nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An object counts as its own child here, which also makes set_parent refuse the object itself.
bool Transform::is_child_of(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::set_parent(Transform* parent, bool keep_world) {
    if (parent == parent_) return;
    if (parent && parent->is_child_of(this)) return;  // would make a cycle
    // The world pose has to be read before relinking; afterwards the same calls would answer
    // through the new parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossy_scale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    world_dirty_ = false;  // so that moved() reaches the whole subtree
    moved();
    if (keep_world) {
        set_position(wp);
        set_rotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossy_scale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 stores 3. An axis where the parent's scale is 0
        // keeps the world value, avoiding a division by zero.
        set_local_scale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                  ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    owner_.on_parent_changed();
}

void Transform::detach_children() {
    // Iterates a copy, because set_parent erases each child from children_.
    auto kids = children_;
    for (Transform* c : kids) c->set_parent(nullptr, true);
}

}  // namespace engine
