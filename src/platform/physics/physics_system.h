// The physics service of the engine: owns the physics world, keeps colliders
// and bodies in step with their scene objects, and answers ray casts and
// overlap tests with scene objects.
//
// Each physics step (after the components' fixed_update): every collider takes
// its object's world pose (and any changed field), the world steps, dynamic
// bodies write their pose back to their objects, and the contacts that began
// are delivered: on_trigger_enter / on_collision_enter (and on_trigger_exit) on
// every enabled component of both objects, with the other collider's object.
// A child collider of a body also reports to the body's object.
//
// Queries see the poses of the last physics step, refreshed by the first query
// of each frame; call sync_transforms() after moving objects to query them at once.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/system.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/screen_ray.h"
#include "platform/physics/world.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;

/// A ray hit on a scene object.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;  ///< the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

/// Finds a model's triangles by name for MeshCollider; false when there is no such model.
using MeshSource = std::function<bool(std::string_view name, MeshShape& out)>;

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    World& world() { return world_; }
    const World& world() const { return world_; }

    void fixed_step() override;

    /// The nearest collider the ray meets (see World::raycast).
    std::optional<RaycastHit> raycast(const Ray& ray, float max_distance, LayerMask mask = LayerMask::all(),
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider the ray meets, nearest first.
    std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance, LayerMask mask = LayerMask::all(),
                                        QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider a sphere of `radius` meets moving along the ray, nearest
    /// first (see World::sphere_cast_all).
    std::vector<RaycastHit> sphere_cast_all(const Ray& ray, float radius, float max_distance,
                                            LayerMask mask = LayerMask::all(),
                                            QueryTriggers triggers = QueryTriggers::Ignore);
    /// The ray from a camera object through a screen point (pixels, origin bottom-left)
    /// of a viewport, with the camera's vertical field of view in degrees.
    std::optional<RaycastHit> raycast_from_camera(const Transform& camera, float fov_y_degrees,
                                                  glm::vec2 screen_point, glm::vec2 viewport, float max_distance,
                                                  LayerMask mask = LayerMask::all(),
                                                  QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider touching or inside the sphere.
    std::vector<Collider*> overlap_sphere(glm::vec3 center, float radius, LayerMask mask = LayerMask::all(),
                                          QueryTriggers triggers = QueryTriggers::Ignore);
    /// Pushes every collider's current object pose into the world now.
    void sync_transforms();

    /// The collider behind a world handle, or nullptr.
    Collider* collider(ColliderId id) const;

    void set_mesh_source(MeshSource source) { mesh_source_ = std::move(source); }
    const MeshSource& mesh_source() const { return mesh_source_; }

    // Used by the components.
    void attach(Collider& collider);
    void detach(Collider& collider);
    void attach(Rigidbody& body);
    void detach(Rigidbody& body);

private:
    void sync(Collider& c);
    void sync_body_fields(Collider& c);
    /// Gives `c` the body it should have: its own object's Rigidbody, a follower
    /// body under a parent's Rigidbody, or none.
    void bind(Collider& c);
    void rebind_under(const Transform& root, const Collider* except);
    void write_back();
    void deliver_contacts();
    void sync_if_stale();

    Engine& engine_;
    World world_;
    std::vector<Collider*> colliders_;        // attached, in attach order
    std::vector<Collider*> by_slot_;          // by ColliderId slot
    std::vector<Collider*> rebuild_;          // colliders whose shape changed, this pass
    std::vector<ContactEvent> events_;        // the step's events, while delivering
    MeshSource mesh_source_;
    long synced_frame_ = -1;
};

}  // namespace engine::physics
