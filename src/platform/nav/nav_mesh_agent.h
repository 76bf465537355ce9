// A navigation agent on a scene object: give it a destination and it walks its
// object there on the navmesh, steering around other agents, turning to face
// where it goes. Fields are the scene-file settings; changing one takes effect
// in the same frame. The object's position is the agent's feet plus base_offset;
// moving the object from code moves the agent with it. Disabling the component
// takes the agent off the mesh and forgets its path; the settings stay.
#pragma once

#include "platform/core/component.h"
#include "platform/nav/crowd.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine::nav {

class NavSystem;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;              ///< top speed, units per second
    float angular_speed = 120.0f;    ///< turning speed, degrees per second
    float acceleration = 8.0f;       ///< units per second squared (also braking)
    float stopping_distance = 0.0f;  ///< stands this close to the destination, units
    float radius = 0.4f;             ///< units
    float height = 1.8f;             ///< units
    float base_offset = 0.0f;        ///< object pivot above the agent's feet, units
    int avoidance_quality = 3;       ///< 0 off, 1 low ... 4 high
    bool update_position = true;     ///< the agent moves its object
    bool update_rotation = true;     ///< the agent turns its object

    void on_enable() override;
    void on_disable() override;

    /// Plans a path to the mesh point nearest `target`; false when no mesh is near
    /// it (the current path stays) or the agent is not on a mesh (error line).
    bool set_destination(glm::vec3 target);
    /// The snapped destination while there is a path.
    std::optional<glm::vec3> destination() const;
    /// Stops following the path (braking); the path stays. resume() goes on.
    void stop();
    void resume();
    bool is_stopped() const;
    void set_is_stopped(bool stopped) { stopped ? stop() : resume(); }
    /// Forgets the path; the agent brakes to a stand.
    void reset_path();
    /// From set_destination until reset_path or disabling, arrival included.
    bool has_path() const;
    bool path_pending() const;
    /// Units left along the path; 0 without a path, infinity when unreachable.
    float remaining_distance() const;
    /// Units per second.
    glm::vec3 velocity() const;
    void set_velocity(glm::vec3 units_per_second);
    void set_speed(float units_per_second);
    /// Moves the agent and its object to the mesh point nearest `position` at once.
    bool warp(glm::vec3 position);
    bool is_on_navmesh() const;

    // Used by NavSystem.
    AgentParams params() const;
    /// Puts the agent on `crowd` at its object's position; false when off the mesh.
    void place(Crowd& crowd);
    /// Forgets the crowd (it is being replaced or dropped).
    void unplace() { id_ = {}; }
    /// Before the crowd steps: applies changed fields, follows a moved object.
    void before_step(Crowd& crowd);
    /// After the crowd stepped: writes the agent's pose to its object.
    void after_step(Crowd& crowd);
    AgentId id() const { return id_; }

private:
    Crowd* crowd_for_call() const;

    NavSystem* system_ = nullptr;
    AgentId id_;
    AgentParams applied_;
    glm::vec3 written_position_{0.0f};
    float yaw_before_ = 0.0f;
};

}  // namespace engine::nav
