// Start-up entry points of the physics module: the component types scene files
// may name, and the physics system.
#pragma once

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::physics {

class PhysicsSystem;

/// Registers "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
/// "Rigidbody" and "CharacterController" with their fields. Safe to call twice.
void register_physics_types(Registry& registry);

/// Adds the physics system to the engine (once; a second call returns the first).
PhysicsSystem& install_physics(Engine& engine);

}  // namespace engine::physics
