// NavMeshAgent: the component side of a crowd agent. Its calls go to the
// system's crowd (building the mesh first when the geometry just changed); each
// frame the system lets it pick up changed fields and a moved object before the
// crowd steps, and write the new pose to its object afterwards.
#include "platform/nav/nav_mesh_agent.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_system.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::nav {
namespace {

// Keeps a game object and its crowd agent in step, in both directions. place() creates the crowd
// agent and stores its handle in id_, which the forwarded calls pass on. Each frame before_step()
// sends the object's changes to the crowd, and after_step() writes the result back. What was last
// exchanged is remembered in applied_, written_position_ and yaw_before_, so that a change made by
// other code can be told from the agent's own. Positions lose base_offset on the way into the
// crowd and regain it on the way out.
constexpr float kMovedEpsilon = 1e-4f;  // object moved by code farther than this: the agent follows, units

// Heading in degrees from the forward axis flattened onto the ground: +Z gives 0 and +X gives 90.
// A forward axis that is almost vertical has no heading and yields 0.
float yaw_of(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, 1.0f);
    if (f.x * f.x + f.z * f.z < 1e-8f) return 0.0f;
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

void NavMeshAgent::on_enable() {
    system_ = engine().system<NavSystem>();
    if (!system_) {
        log::error("NavMeshAgent on \"" + game_object().path() + "\": the navigation system is not installed");
        return;
    }
    system_->add_agent(*this);
}

void NavMeshAgent::on_disable() {
    if (system_) system_->remove_agent(*this);
    system_ = nullptr;
}

// Even the const queries come through here, so a plain has_path() may set off a mesh build.
// Returns null without a system, and callers then fall back to a neutral value.
Crowd* NavMeshAgent::crowd_for_call() const {
    if (!system_) return nullptr;
    system_->ensure_built();
    return system_->crowd();
}

AgentParams NavMeshAgent::params() const {
    AgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.angular_speed = angular_speed;
    // A negative, infinite or NaN distance becomes 0. NaN never equals itself, so letting it
    // through would make before_step() resend the settings every frame.
    p.stopping_distance = std::isfinite(stopping_distance) ? std::max(stopping_distance, 0.0f) : 0.0f;
    p.avoidance_quality = avoidance_quality;
    return p;
}

void NavMeshAgent::place(Crowd& crowd) {
    applied_ = params();
    const glm::vec3 at = transform().position();
    id_ = crowd.add_agent(at - glm::vec3(0.0f, base_offset, 0.0f), applied_);
    crowd.set_yaw(id_, yaw_of(transform().rotation()));
    // Holds the object's own position, not the snapped one, so before_step() sees no move and
    // after_step() still writes the snapped position.
    written_position_ = at;
}

bool NavMeshAgent::set_destination(glm::vec3 target) {
    Crowd* crowd = crowd_for_call();
    if (!crowd || !crowd->valid(id_)) {
        log::error("set_destination can only be called on an enabled agent that is on the navmesh (\"" +
                   game_object().path() + "\")");
        return false;
    }
    // The target goes in without base_offset, as a point on the ground.
    return crowd->set_destination(id_, target);
}

std::optional<glm::vec3> NavMeshAgent::destination() const {
    Crowd* crowd = crowd_for_call();
    return crowd ? crowd->destination(id_) : std::nullopt;
}

void NavMeshAgent::stop() {
    if (Crowd* crowd = crowd_for_call()) crowd->stop(id_);
}

void NavMeshAgent::resume() {
    if (Crowd* crowd = crowd_for_call()) crowd->resume(id_);
}

bool NavMeshAgent::is_stopped() const {
    Crowd* crowd = crowd_for_call();
    return crowd && crowd->is_stopped(id_);
}

void NavMeshAgent::reset_path() {
    if (Crowd* crowd = crowd_for_call()) crowd->reset_path(id_);
}

bool NavMeshAgent::has_path() const {
    Crowd* crowd = crowd_for_call();
    return crowd && crowd->has_path(id_);
}

bool NavMeshAgent::path_pending() const {
    Crowd* crowd = crowd_for_call();
    return crowd && crowd->path_pending(id_);
}

float NavMeshAgent::remaining_distance() const {
    Crowd* crowd = crowd_for_call();
    return crowd ? crowd->remaining_distance(id_) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    Crowd* crowd = crowd_for_call();
    return crowd ? crowd->velocity(id_) : glm::vec3(0.0f);
}

void NavMeshAgent::set_velocity(glm::vec3 v) {
    if (Crowd* crowd = crowd_for_call()) crowd->set_velocity(id_, v);
}

void NavMeshAgent::set_speed(float units_per_second) {
    speed = units_per_second;
    if (Crowd* crowd = crowd_for_call()) {
        crowd->set_speed(id_, units_per_second);
        // Keeps before_step() from seeing the new speed as an unsent change. Without a crowd only
        // the field changes, and params() picks it up later.
        applied_.speed = units_per_second;
    }
}

bool NavMeshAgent::warp(glm::vec3 position) {
    Crowd* crowd = crowd_for_call();
    if (!crowd || !crowd->valid(id_) || !crowd->warp(id_, position - glm::vec3(0.0f, base_offset, 0.0f)))
        return false;
    // Reads back the snapped position, so the next before_step() does not take the warp for a move
    // by other code.
    written_position_ = crowd->position(id_) + glm::vec3(0.0f, base_offset, 0.0f);
    if (update_position) transform().set_position(written_position_);
    return true;
}

bool NavMeshAgent::is_on_navmesh() const {
    Crowd* crowd = crowd_for_call();
    return crowd && crowd->is_on_mesh(id_);
}

void NavMeshAgent::before_step(Crowd& crowd) {
    if (!crowd.valid(id_)) return;
    const AgentParams p = params();
    if (!(p == applied_)) {
        crowd.set_params(id_, p);
        applied_ = p;
    }
    if (update_position) {
        const glm::vec3 now = transform().position();
        if (glm::distance(now, written_position_) > kMovedEpsilon) {
            crowd.warp(id_, now - glm::vec3(0.0f, base_offset, 0.0f));
            // Stored even if the warp fails, so it is not retried each frame; an agent still on
            // the mesh then pulls its object back in after_step().
            written_position_ = now;
        }
    }
    if (update_rotation) crowd.set_yaw(id_, yaw_of(transform().rotation()));
    // Taken after set_yaw(), so after_step() sees only the turning done by the crowd step.
    yaw_before_ = crowd.yaw(id_);
}

void NavMeshAgent::after_step(Crowd& crowd) {
    if (!crowd.is_on_mesh(id_)) return;
    if (update_position) {
        const glm::vec3 p = crowd.position(id_) + glm::vec3(0.0f, base_offset, 0.0f);
        // An agent that did not move leaves the transform untouched.
        if (p != written_position_) {
            transform().set_position(p);
            written_position_ = p;
        }
    }
    // The new rotation is purely about +Y and would wipe out any tilt, so it is written only when
    // the step changed the heading.
    if (update_rotation && crowd.yaw(id_) != yaw_before_)
        transform().set_rotation(glm::angleAxis(glm::radians(crowd.yaw(id_)), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine::nav
