// What a soldier phase does to its navigation agent and its body: halt it, send
// it to a point, turn to face a point; and the level object it takes its
// positions from, found by that object's tag. A missing agent or object makes
// each of these a no-op (or a nullptr).
#pragma once

#include <string_view>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_agent.h"

namespace game::soldier_orders {

/// The component T on the object tagged `tag`; nullptr when either is missing.
template <class T>
T* on_tagged(engine::Engine& eng, std::string_view tag) {
    engine::GameObject* o = eng.find_with_tag(tag);
    return o ? o->get_component<T>() : nullptr;
}

/// Turns `self` so that its forward points at `target` (world units); a
/// target at the soldier's own position leaves the rotation alone.
inline void face(engine::Transform& self, const glm::vec3& target) {
    if (glm::length(target - self.position()) < 1e-5f) return;
    self.look_at(target);
}

/// Clears the agent's path and stops it.
inline void halt(engine::nav::NavMeshAgent* agent) {
    if (!agent || !agent->enabled()) return;
    agent->reset_path();
    agent->stop();
}

/// Gives the agent `point` as destination and lets it go.
inline void send(engine::nav::NavMeshAgent* agent, const glm::vec3& point) {
    if (!agent || !agent->enabled()) return;
    agent->set_destination(point);
    agent->resume();
}

}  // namespace game::soldier_orders
