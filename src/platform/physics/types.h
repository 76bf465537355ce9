// The plain values that go in and out of the physics world: collider handles,
// shapes, poses, body settings, ray and overlap results and contact events.
// Everything here is our own (glm and the standard library only), so game code
// can use the physics service without seeing the library underneath.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

/// A generational handle to a collider. A default-constructed id is null; an id
/// whose collider was removed stays "gone" (World::is_valid returns false) even
/// after its slot is reused.
struct ColliderId {
    std::uint32_t index1 = 0;      ///< slot index + 1; 0 means null
    std::uint32_t generation = 0;  ///< bumped each time the slot is freed

    constexpr bool is_null() const { return index1 == 0; }
    constexpr explicit operator bool() const { return index1 != 0; }
    constexpr bool operator==(const ColliderId&) const = default;
};

/// Where a collider's object stands: world position, rotation and scale.
/// Forward is rotation * (0, 0, 1), left-handed, +Y up.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

/// A box; `half_extents` in object units before scale (a unit cube is 0.5).
struct BoxShape {
    glm::vec3 half_extents{0.5f};
};

/// A sphere; the radius is scaled by the largest absolute scale component.
struct SphereShape {
    float radius = 0.5f;
};

/// A capsule along the object's Y axis. `height` is the full height, caps
/// included; a height below 2 * radius makes it a sphere. The radius scales by
/// the larger of |scale.x| and |scale.z|, the height by |scale.y|.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};

/// A triangle mesh (e.g. level geometry from a model). `indices` hold three
/// vertex indices per triangle. A face is hit from the side its normal
/// cross(v1 - v0, v2 - v0) points to (clockwise seen from the front in our
/// left-handed world) unless `double_sided`. A mesh on a moving (non-kinematic)
/// body must be `convex`: it is then treated as the convex hull of its vertices.
struct MeshShape {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    bool convex = false;
    bool double_sided = false;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

/// Everything needed to create a collider. Defaults give a solid unit box on
/// layer 0 at the origin.
struct ColliderDef {
    Shape shape = BoxShape{};
    /// Offset of the shape's centre from the object's origin, in object units
    /// (scaled and rotated with the object).
    glm::vec3 center{0.0f};
    /// Triggers report contacts but never push anything; rays skip them unless asked.
    bool is_trigger = false;
    /// Collision layer 0-31.
    int layer = 0;
    /// Opaque id of the scene object the collider belongs to (reported back in hits and events).
    std::uint64_t owner = 0;
    /// Initial pose of the owning object.
    Pose pose{};
};

/// Settings of a rigid body attached to a collider.
struct BodyDef {
    /// Mass in kilograms; must be > 0.
    float mass = 1.0f;
    /// Kinematic bodies follow the pose set from outside and push dynamic bodies,
    /// but forces and gravity do not move them.
    bool is_kinematic = false;
    bool use_gravity = true;
    /// Linear damping per second (0 = none), like a drag coefficient.
    float linear_damping = 0.0f;
    /// Angular damping per second.
    float angular_damping = 0.05f;
};

/// How a force-like vector is applied to a body.
enum class ForceMode {
    Force,           ///< newtons, spread over the next step (uses mass)
    Acceleration,    ///< m/s^2, spread over the next step (ignores mass)
    Impulse,         ///< N*s, applied at once (uses mass)
    VelocityChange,  ///< m/s, applied at once (ignores mass)
};

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// A ray; `direction` need not be normalised (queries normalise it).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// The result of a ray cast.
struct RayHit {
    ColliderId collider;
    std::uint64_t owner = 0;
    glm::vec3 point{0.0f};   ///< world point where the ray meets the surface
    glm::vec3 normal{0.0f};  ///< unit surface normal at `point`, facing the ray
    float distance = 0.0f;   ///< from the ray origin to `point`, world units
};

/// One collider found by an overlap test.
struct OverlapHit {
    ColliderId collider;
    std::uint64_t owner = 0;
};

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

/// A contact that began or ended during the last step, between colliders `a`
/// and `b` (for a trigger pair, `a` is a trigger). Point and normal are set for
/// enter events: `normal` points from `b` towards `a`.
struct ContactEvent {
    ContactKind kind = ContactKind::TriggerEnter;
    ColliderId a;
    ColliderId b;
    std::uint64_t owner_a = 0;
    std::uint64_t owner_b = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    /// Velocity of `a` relative to `b` when the contact began, m/s.
    glm::vec3 relative_velocity{0.0f};
};

/// The pose of a dynamic body after a step, to be written back to its object.
struct BodyPose {
    ColliderId collider;
    std::uint64_t owner = 0;
    Pose pose;
};

}  // namespace engine::physics

template <>
struct std::hash<engine::physics::ColliderId> {
    std::size_t operator()(const engine::physics::ColliderId& id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index1);
    }
};
