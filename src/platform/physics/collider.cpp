// Collider components: entering and leaving the physics world, and the shapes
// of the box, sphere, capsule and mesh colliders.
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace engine::physics {

// Joins a collider to the PhysicsSystem while it is enabled and turns its public fields into a
// Shape on request. on_enable asks the system to attach the collider, which sets system_;
// on_disable and the destructor test that pointer, so a collider that passes through both is
// detached once. The system calls make_shape while attaching and later compares shape_key with the
// key it stored to decide when to build the shape again.
Collider::~Collider() {
    // Engine tear-down frees objects without on_disable; leave the world quietly.
    if (system_) system_->detach(*this);
}

// Starts on the collider's own object and climbs. A Rigidbody whose system_ is null is passed
// over, so the search goes on to a body higher up.
Rigidbody* Collider::attached_rigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->game_object().get_component<Rigidbody>(); body && body->system_) return body;
    return nullptr;
}

void Collider::on_enable() {
    if (PhysicsSystem* system = engine().system<PhysicsSystem>())
        system->attach(*this);
    else
        log::warning("physics: no physics system installed; the collider on " + game_object().path() +
                     " is ignored");
}

void Collider::on_disable() {
    if (system_) system_->detach(*this);
}

// BoxShape takes half the edge lengths: a size of (2, 1, 4) is handed over as (1, 0.5, 2).
std::optional<Shape> BoxCollider::make_shape(PhysicsSystem&) const { return BoxShape{size * 0.5f}; }

std::optional<Shape> SphereCollider::make_shape(PhysicsSystem&) const { return SphereShape{radius}; }

std::optional<Shape> CapsuleCollider::make_shape(PhysicsSystem&) const { return CapsuleShape{radius, height}; }

void MeshCollider::set_mesh(std::vector<glm::vec3> new_vertices, std::vector<int> new_indices) {
    vertices = std::move(new_vertices);
    indices = std::move(new_indices);
    // Without this, swapping in a mesh with the same number of vertices and indices would leave
    // shape_key unchanged and the old shape in place.
    ++revision_;
}

// The name's hash is cut to below 1000003 so that a float still holds quarter steps beside it:
// convex adds 0.25, double_sided 0.5, both together 0.75.
glm::vec4 MeshCollider::shape_key() const {
    // The inline mesh is not compared triangle by triangle: set_mesh bumps the revision.
    return {float(revision_), float(vertices.size()), float(indices.size()),
            float(std::hash<std::string>{}(mesh) % 1000003) + (convex ? 0.25f : 0.0f) + (double_sided ? 0.5f : 0.0f)};
}

std::optional<Shape> MeshCollider::make_shape(PhysicsSystem& system) const {
    MeshShape shape;
    shape.convex = convex;
    shape.double_sided = double_sided;
    if (!vertices.empty()) {
        shape.vertices = vertices;
        shape.indices.reserve(indices.size());
        for (int i : indices) {
            // A negative index would wrap to a huge value in the unsigned conversion below, so the
            // whole shape is refused.
            if (i < 0) {
                log::error("MeshCollider on " + game_object().path() + ": negative index " + std::to_string(i));
                return std::nullopt;
            }
            shape.indices.push_back(static_cast<std::uint32_t>(i));
        }
        return shape;
    }
    if (mesh.empty()) {
        log::error("MeshCollider on " + game_object().path() + " has neither a mesh name nor vertices");
        return std::nullopt;
    }
    if (!system.mesh_source() || !system.mesh_source()(mesh, shape)) {
        log::error("MeshCollider on " + game_object().path() + ": mesh \"" + mesh + "\" not found");
        return std::nullopt;
    }
    // The mesh source received the shape by reference and may have changed the flags, so the
    // component's own settings are put back.
    shape.convex = convex;
    shape.double_sided = double_sided;
    return shape;
}

}  // namespace engine::physics
