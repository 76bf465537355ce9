// Level look-ups and agent helpers for soldier movement; see movement_links.h.
#include "game/enemies/movement/movement_links.h"

#include <glm/geometric.hpp>

#include "game/level/dest_positions.h"
#include "game/level/position_distributor.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/object/engine.h"
#include "platform/object/transform.h"

namespace game::links {

// Finds level objects by tag and gives soldiers small, null-tolerant steps for turning and for
// steering their agent. halt() and send() are opposites: one leaves the agent stopped without a
// path, the other sets a destination and lets it move.
position_distributor* wander_allocator(engine::Engine& eng) {
    engine::GameObject* o = eng.find_with_tag("dest_wand");
    return o ? o->get_component<position_distributor>() : nullptr;
}

dest_positions* firing_allocator(engine::Engine& eng) {
    engine::GameObject* o = eng.find_with_tag("dest_pos");
    return o ? o->get_component<dest_positions>() : nullptr;
}

engine::GameObject* player(engine::Engine& eng) { return eng.find_with_tag("Player"); }

void face(engine::Transform& self, const glm::vec3& target) {
    // A target this close gives no usable direction to look along.
    if (glm::length(target - self.position()) < 1e-5f) return;
    self.look_at(target);
}

void halt(engine::nav::NavMeshAgent* agent) {
    if (!agent || !agent->enabled()) return;
    agent->reset_path();
    agent->stop();
}

void send(engine::nav::NavMeshAgent* agent, const glm::vec3& point) {
    if (!agent || !agent->enabled()) return;
    agent->set_destination(point);
    // Needed after halt() or a plain stop, since the agent would otherwise stay stopped with its
    // new destination.
    agent->resume();
}

}  // namespace game::links
