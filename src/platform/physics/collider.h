// Colliders as components: a scene object's collision shape in the physics
// world, following the object's transform. The collider takes the object's
// layer; a collider whose object (or a parent) carries a Rigidbody moves with
// that body (see rigidbody.h). A disabled or destroyed collider leaves the
// world at once; its contacts end without exit calls.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/game_object.h"  // component.h needs GameObject complete
#include "platform/physics/types.h"

namespace engine::physics {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    /// Triggers report contacts (on_trigger_enter/exit) but push nothing; rays skip them.
    bool is_trigger = false;
    /// Offset of the shape's centre from the object's origin, object units.
    glm::vec3 center{0.0f};

    /// The world handle; null while the collider is not in the world.
    ColliderId id() const { return id_; }
    /// The nearest Rigidbody on this object or a parent that is in the world, or nullptr.
    Rigidbody* attached_rigidbody() const;

    void on_enable() override;
    void on_disable() override;

    /// The shape in object units; nullopt (after logging why) when it cannot be made.
    virtual std::optional<Shape> make_shape(PhysicsSystem& system) const = 0;
    /// The values that decide the shape; a change rebuilds the collider.
    virtual glm::vec4 shape_key() const = 0;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    ColliderId id_;
    // What the world was last given, to notice changes made to fields and transforms.
    Pose synced_pose_;
    std::uint32_t synced_revision_ = 0;  // the transform's world revision synced_pose_ was read at
    int synced_layer_ = 0;
    bool synced_trigger_ = false;
    glm::vec3 synced_center_{0.0f};
    glm::vec4 synced_key_{0.0f};
    // Main: this collider is its Rigidbody's own; Follower: it rides on a parent's body.
    enum class BodyRole { None, Main, Follower } role_ = BodyRole::None;
    Rigidbody* bound_ = nullptr;
};

/// A box; `size` is the full edge length in object units.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    std::optional<Shape> make_shape(PhysicsSystem& system) const override;
    glm::vec4 shape_key() const override { return {size, 0.0f}; }
};

/// A sphere of `radius` object units.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    std::optional<Shape> make_shape(PhysicsSystem& system) const override;
    glm::vec4 shape_key() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

/// A capsule along the object's Y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    std::optional<Shape> make_shape(PhysicsSystem& system) const override;
    glm::vec4 shape_key() const override { return {radius, height, 0.0f, 0.0f}; }
};

}  // namespace engine::physics
