// Agents that walk on a NavMesh and steer around each other (DetourCrowd). The
// interface follows what the game expects of a navigation agent: set a
// destination (the path is planned at once or over the next updates), stop and
// resume, reset the path, ask whether there is a path and how far is left along
// it, read and zero the velocity, change speed, acceleration, turning speed and
// stopping distance, disable and enable, warp. Agents move only in update(dt),
// by game time, so a time scale of 0 freezes them.
//
// Agents are named by AgentId handles; a removed agent's handle is simply no
// longer valid and every call on it does nothing and returns a neutral value.
#pragma once

#include "platform/nav/nav_mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace engine::nav {

/// A handle to one agent of a Crowd; a default one is never valid.
struct AgentId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
    friend bool operator==(const AgentId&, const AgentId&) = default;
};

/// An agent's movement settings; kept while the agent is disabled.
struct AgentParams {
    float radius = 0.4f;             ///< world units (clamped to CrowdSettings::max_agent_radius)
    float height = 1.8f;             ///< world units
    float speed = 3.5f;              ///< top speed, units per second
    float acceleration = 8.0f;       ///< units per second squared; also how hard it brakes
    float angular_speed = 120.0f;    ///< how fast it turns to face where it goes, degrees per second
    float stopping_distance = 0.0f;  ///< it stands once this close (along the path) to the destination, units
    int avoidance_quality = 3;       ///< steering around other agents: 0 off, 1 low ... 4 high
    friend bool operator==(const AgentParams&, const AgentParams&) = default;
};

struct CrowdSettings {
    int max_agents = 256;              ///< agents on the mesh at once (disabled ones do not count)
    float max_agent_radius = 3.0f;     ///< largest agent radius, world units
    glm::vec3 placement_extents{2.0f, 4.0f, 2.0f};    ///< how far an agent's position may be off the mesh
    glm::vec3 destination_extents{5.0f, 10.0f, 5.0f}; ///< how far a destination may be off the mesh
};

class Crowd {
public:
    /// `mesh` must outlive the crowd.
    explicit Crowd(const NavMesh& mesh, CrowdSettings settings = {});
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Adds an enabled agent at the mesh point nearest `position`. When no mesh is
    /// within placement_extents (or the crowd is full) a line is logged and the agent
    /// exists but is off the mesh (is_on_mesh false) until warp() places it.
    AgentId add_agent(glm::vec3 position, const AgentParams& params = {});
    /// Removes the agent; its handle becomes invalid.
    void remove_agent(AgentId id);
    bool valid(AgentId id) const;
    /// Agents that exist (enabled or not).
    int agent_count() const;
    /// Agents that sampled velocities around others in the last update: those
    /// walking a path with another agent near. Standing agents never do.
    int avoiding_count() const;

    /// Snaps `target` to the mesh (within destination_extents) and plans a path to it.
    /// Returns false, keeping any current path, when no mesh is near the target;
    /// also false (with an error line) for an agent that is disabled or off the mesh.
    /// A stopped agent stays stopped.
    bool set_destination(AgentId id, glm::vec3 target);
    /// The snapped destination, while the agent has one.
    std::optional<glm::vec3> destination(AgentId id) const;
    /// Forgets the destination; the agent brakes to a stand.
    void reset_path(AgentId id);
    /// True from set_destination until reset_path or disable, also after arriving;
    /// false when the path could not be planned at all.
    bool has_path(AgentId id) const;
    /// True while the path is still being planned.
    bool path_pending(AgentId id) const;
    /// Distance left along the path to the destination, world units. 0 without a
    /// destination; infinity when the destination cannot be reached at all. For a
    /// destination that can only be partly reached, the distance to the path's end.
    float remaining_distance(AgentId id) const;

    /// Stops following the path (braking at the agent's acceleration; zero the
    /// velocity first to halt at once); the path is kept.
    void stop(AgentId id);
    /// Follows the path again after stop().
    void resume(AgentId id);
    bool is_stopped(AgentId id) const;

    float speed(AgentId id) const;
    void set_speed(AgentId id, float units_per_second);
    float acceleration(AgentId id) const;
    void set_acceleration(AgentId id, float units_per_second_squared);
    float angular_speed(AgentId id) const;
    void set_angular_speed(AgentId id, float degrees_per_second);
    float stopping_distance(AgentId id) const;
    void set_stopping_distance(AgentId id, float units);
    const AgentParams* params(AgentId id) const;
    /// Replaces every setting at once.
    void set_params(AgentId id, const AgentParams& params);

    /// Current velocity, units per second (zero while disabled).
    glm::vec3 velocity(AgentId id) const;
    /// Overrides the current velocity (steering goes on from it next update).
    void set_velocity(AgentId id, glm::vec3 units_per_second);

    /// A disabled agent leaves the mesh (others no longer steer around it) and loses
    /// its path but keeps its settings and position; enabling places it again.
    void set_enabled(AgentId id, bool enabled);
    bool is_enabled(AgentId id) const;
    /// Enabled and standing on the mesh.
    bool is_on_mesh(AgentId id) const;

    /// Moves the agent to the mesh point nearest `position` without walking there;
    /// the destination is kept and re-planned. False (nothing changes) when no mesh is near.
    bool warp(AgentId id, glm::vec3 position);
    /// Position on the mesh (the agent's feet), world units.
    glm::vec3 position(AgentId id) const;

    /// Heading, degrees about +Y (0 faces +Z, 90 faces +X). The agent turns toward
    /// where it moves at its angular speed; set_yaw tells it where its object faces.
    float yaw(AgentId id) const;
    void set_yaw(AgentId id, float degrees);
    /// The heading as a rotation.
    glm::quat rotation(AgentId id) const;

    /// Advances every agent by `dt` seconds of game time; dt <= 0 changes nothing.
    void update(float dt);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::nav
