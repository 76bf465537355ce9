// What the soldier movement components look up in the level and do to their
// navigation agent: the position allocators by their tags, the player, turning
// to face a point, and halting the agent. Every look-up answers nullptr when
// the object or component is missing, and every action skips a missing agent.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class GameObject;
class Transform;
namespace nav {
class NavMeshAgent;
}
}  // namespace engine

namespace game {

class position_distributor;
class dest_positions;

namespace links {

/// The wander and attack allocator on the object tagged "dest_wand".
position_distributor* wander_allocator(engine::Engine& eng);
/// The firing allocator on the object tagged "dest_pos".
dest_positions* firing_allocator(engine::Engine& eng);
/// The object tagged "Player".
engine::GameObject* player(engine::Engine& eng);

/// Turns `self` so that its forward points at `target` (world units); a
/// target at the soldier's own position leaves the rotation alone.
void face(engine::Transform& self, const glm::vec3& target);

/// Clears the agent's path and stops it.
void halt(engine::nav::NavMeshAgent* agent);
/// Gives the agent `point` as destination and lets it go.
void send(engine::nav::NavMeshAgent* agent, const glm::vec3& point);

}  // namespace links
}  // namespace game
