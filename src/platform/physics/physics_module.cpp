// Registers the physics components and installs the physics system.
#include "platform/physics/physics_module.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain_collider.h"
#include "platform/core/terrain.h"

namespace engine::physics {
namespace {

// Tells the registry which component names and fields the module offers, and puts a PhysicsSystem
// into the engine. collider_type registers what the colliders share and hands back the builder, so
// that register_physics_types can chain each shape's own fields onto it. The two entry points do
// not call each other. The system has to be installed before colliders are enabled, because
// Collider::on_enable looks it up once and otherwise logs a warning and stays out of the world.
template <class C>
TypeBuilder<C> collider_type(Registry& registry, const char* name) {
    auto builder = registry.component<C>(name);
    // Both members are inherited, so &C::is_trigger has the type bool Collider::*; the field types
    // are spelt out rather than left to deduction. The template keyword is required because the
    // builder's type depends on C.
    builder.template field<bool>("is_trigger", &C::is_trigger).template field<glm::vec3>("center", &C::center);
    return builder;
}

}  // namespace

void register_physics_types(Registry& registry) {
    collider_type<BoxCollider>(registry, "BoxCollider").field("size", &BoxCollider::size);
    collider_type<SphereCollider>(registry, "SphereCollider").field("radius", &SphereCollider::radius);
    collider_type<CapsuleCollider>(registry, "CapsuleCollider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height);
    collider_type<MeshCollider>(registry, "MeshCollider")
        .field("mesh", &MeshCollider::mesh)
        .field("convex", &MeshCollider::convex)
        .field("double_sided", &MeshCollider::double_sided)
        .field("vertices", &MeshCollider::vertices)
        .field("indices", &MeshCollider::indices);
    // The ground's height grid lives in core (the navmesh and the renderer read
    // it too); physics, the service that gives it substance, registers it.
    registry.component<Terrain>("Terrain")
        .field("origin", &Terrain::origin)
        .field("cell_size", &Terrain::cell_size)
        .field("columns", &Terrain::columns)
        .field("rows", &Terrain::rows)
        .field("heights", &Terrain::heights);
    // Adds nothing to the shared is_trigger and center fields.
    collider_type<TerrainCollider>(registry, "TerrainCollider");
    registry.component<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("is_kinematic", &Rigidbody::is_kinematic)
        .field("use_gravity", &Rigidbody::use_gravity)
        .field("drag", &Rigidbody::drag)
        .field("angular_drag", &Rigidbody::angular_drag)
        .property("velocity", &Rigidbody::velocity);
    // Only the getter is passed; the value itself is set through set_velocity and move.
    registry.component<CharacterController>("CharacterController")
        .property("velocity", &CharacterController::velocity);
}

PhysicsSystem& install_physics(Engine& engine) {
    // Colliders find the system by its type and then keep a pointer to it, so one instance has to
    // serve the whole engine.
    if (PhysicsSystem* existing = engine.system<PhysicsSystem>()) return *existing;
    return engine.add_system(std::make_unique<PhysicsSystem>(engine));
}

}  // namespace engine::physics
