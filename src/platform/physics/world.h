// The physics world: colliders that follow their scene objects, rigid bodies
// that move them, ray casts, overlap tests and the contacts of each step.
// Contacts are collected while a step runs and read afterwards with events(),
// so game code never runs inside the physics library.
//
// Contact rule: a pair of colliders reports anything only when at least one side
// has a rigid body. Trigger events need one body of any kind (a kinematic body
// counts); collision events need two solid colliders and at least one
// non-kinematic body. Two colliders without bodies never report each other.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/layer_mask.h"
#include "platform/physics/types.h"

namespace engine::physics {

/// The fixed physics step the game runs at, seconds.
inline constexpr float kFixedStep = 0.02f;

/// Longest ray a query follows, world units (longer or infinite rays are cut here).
inline constexpr float kMaxRayDistance = 1.0e6f;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- colliders -------------------------------------------------------

    /// Adds a collider. Returns a null id (and logs an error naming the problem)
    /// for an invalid definition: layer outside 0-31, negative or non-finite
    /// sizes, or a mesh with no triangles or an index out of range.
    ColliderId create_collider(const ColliderDef& def);
    /// Removes the collider (and its body) from the world at once. Contacts it had
    /// end silently (no exit event). A stale id is ignored.
    void remove_collider(ColliderId id);
    /// Whether `id` names a live collider.
    bool is_valid(ColliderId id) const;
    /// Number of live colliders.
    std::size_t collider_count() const;

    /// Moves a collider to its object's pose (position, rotation, scale). For a
    /// dynamic body this teleports it (velocity kept); a kinematic body is driven
    /// there by the next step (so it pushes what it meets).
    void set_pose(ColliderId id, const Pose& pose);
    /// The object pose the collider stands at; for a dynamic body, where the last
    /// step left it.
    Pose pose(ColliderId id) const;

    /// Disabled colliders take no part in queries, contacts or the simulation.
    void set_enabled(ColliderId id, bool enabled);
    bool is_enabled(ColliderId id) const;
    void set_trigger(ColliderId id, bool is_trigger);
    bool is_trigger(ColliderId id) const;
    /// Layer 0-31; an invalid layer is refused with an error.
    void set_layer(ColliderId id, int layer);
    int layer(ColliderId id) const;
    std::uint64_t owner(ColliderId id) const;
    /// Every live collider of `owner`.
    std::vector<ColliderId> colliders_of(std::uint64_t owner) const;

    // --- rigid bodies ------------------------------------------------------

    /// Gives the collider a rigid body (replacing any earlier one). A non-convex
    /// mesh cannot move freely: such a body is kept kinematic with a warning.
    /// Returns false (with an error) for a stale id or a non-positive mass.
    bool add_body(ColliderId id, const BodyDef& def = {});
    /// Takes the body away; the collider stays, static.
    void remove_body(ColliderId id);
    bool has_body(ColliderId id) const;

    /// Kilograms, > 0.
    void set_mass(ColliderId id, float mass);
    float mass(ColliderId id) const;
    void set_kinematic(ColliderId id, bool kinematic);
    bool is_kinematic(ColliderId id) const;
    void set_use_gravity(ColliderId id, bool use_gravity);
    bool use_gravity(ColliderId id) const;
    /// Fractions of linear and angular velocity lost per second (each clamped to 0-1).
    void set_damping(ColliderId id, float linear, float angular);

    /// Linear velocity, m/s (world).
    void set_velocity(ColliderId id, glm::vec3 velocity);
    glm::vec3 velocity(ColliderId id) const;
    /// Angular velocity, radians/s about world axes.
    void set_angular_velocity(ColliderId id, glm::vec3 angular_velocity);
    glm::vec3 angular_velocity(ColliderId id) const;

    /// Pushes the body's centre of mass. Ignored by kinematic bodies.
    void add_force(ColliderId id, glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body about world axes (torque in N*m for ForceMode::Force).
    void add_torque(ColliderId id, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    /// A blast at `center`: pushes the body away from the centre with `force`
    /// fading linearly to 0 at `radius` (no push beyond it; radius 0 means full
    /// force at any distance). A non-zero `upwards_modifier` lifts the push by
    /// taking the direction from a centre that many units lower.
    void add_explosion_force(ColliderId id, float force, glm::vec3 center, float radius,
                             float upwards_modifier = 0.0f, ForceMode mode = ForceMode::Force);

    // --- queries -----------------------------------------------------------

    /// The nearest collider the ray meets within `max_distance` on a layer in
    /// `mask`. Colliders the ray starts inside are not hit; triggers only when
    /// asked. A zero direction finds nothing (and logs an error).
    std::optional<RayHit> raycast(const Ray& ray, float max_distance,
                                  LayerMask mask = LayerMask::all(),
                                  QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every collider the ray meets, nearest first (at most one hit per collider).
    std::vector<RayHit> raycast_all(const Ray& ray, float max_distance,
                                    LayerMask mask = LayerMask::all(),
                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every collider a sphere of `radius` meets while it moves along the ray from
    /// `ray.origin` for `max_distance`, nearest first (at most one hit per collider);
    /// `distance` is how far the sphere's centre travelled to the touch and `point`
    /// where it touches. Colliders the sphere starts in are not hit, as with rays.
    /// A radius of 0 or less casts a ray. Used to sweep fast projectiles, which
    /// would otherwise pass through thin targets between two frames.
    std::vector<RayHit> sphere_cast_all(const Ray& ray, float radius, float max_distance,
                                        LayerMask mask = LayerMask::all(),
                                        QueryTriggers triggers = QueryTriggers::Ignore) const;
    /// Every collider touching or inside the sphere (`center`, `radius`), each once,
    /// in a stable order (by slot).
    std::vector<OverlapHit> overlap_sphere(glm::vec3 center, float radius,
                                           LayerMask mask = LayerMask::all(),
                                           QueryTriggers triggers = QueryTriggers::Ignore) const;

    // --- simulation --------------------------------------------------------

    /// Runs one step of `dt` seconds (normally kFixedStep) and collects the
    /// contacts that began or ended in it. dt <= 0 or non-finite does nothing
    /// (logs an error for negative or non-finite values).
    void step(float dt = kFixedStep);
    /// Contacts that began or ended during the last step, in a stable order.
    const std::vector<ContactEvent>& events() const;
    /// Dynamic (non-kinematic, enabled) bodies and their poses after the last step.
    const std::vector<BodyPose>& moved_bodies() const;

    /// World gravity, m/s^2 (default (0, -9.81, 0)).
    void set_gravity(glm::vec3 gravity);
    glm::vec3 gravity() const;
    /// The 2-D physics gravity the menus set: stored for readers, never simulated.
    void set_gravity_2d(glm::vec2 gravity) { gravity_2d_ = gravity; }
    glm::vec2 gravity_2d() const { return gravity_2d_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    glm::vec2 gravity_2d_{0.0f, -9.81f};
};

}  // namespace engine::physics
