// Registration of the navigation components and installation of the system.
#include "platform/nav/nav_module.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"

namespace engine::nav {

// Binds component members to the names scene files use, and gives an engine its navigation system.
// Data members become fields, the agent's const getters become properties, and its calls that
// change state become ops. The strings are what a scene refers to, so renaming one here breaks
// scenes that use it. Neither function calls the other, so start-up needs both.
void register_nav_types(engine::Registry& r) {
    r.component<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("angular_speed", &NavMeshAgent::angular_speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stopping_distance", &NavMeshAgent::stopping_distance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("base_offset", &NavMeshAgent::base_offset)
        .field("avoidance_quality", &NavMeshAgent::avoidance_quality)
        .field("update_position", &NavMeshAgent::update_position)
        .field("update_rotation", &NavMeshAgent::update_rotation)
        .property("has_path", &NavMeshAgent::has_path)
        .property("path_pending", &NavMeshAgent::path_pending)
        .property("remaining_distance", &NavMeshAgent::remaining_distance)
        .property("is_stopped", &NavMeshAgent::is_stopped)
        .property("velocity", &NavMeshAgent::velocity)
        .property("is_on_navmesh", &NavMeshAgent::is_on_navmesh)
        .op("set_destination", &NavMeshAgent::set_destination)
        .op("stop", &NavMeshAgent::stop)
        .op("resume", &NavMeshAgent::resume)
        .op("set_is_stopped", &NavMeshAgent::set_is_stopped)
        .op("reset_path", &NavMeshAgent::reset_path)
        .op("set_velocity", &NavMeshAgent::set_velocity)
        .op("set_speed", &NavMeshAgent::set_speed)
        .op("warp", &NavMeshAgent::warp);
    // The two geometry components register fields only; unlike the agent they offer no properties
    // or ops.
    r.component<NavWalkable>("NavWalkable")
        .field("size", &NavWalkable::size)
        .field("center", &NavWalkable::center)
        .field("vertices", &NavWalkable::vertices)
        .field("triangles", &NavWalkable::triangles)
        .field("terrain", &NavWalkable::terrain);
    r.component<NavMeshObstacle>("NavMeshObstacle")
        .field("size", &NavMeshObstacle::size)
        .field("center", &NavMeshObstacle::center)
        .field("carve", &NavMeshObstacle::carve);
}

// Looks for an existing system first, so a repeated call returns the same object and agents and
// geometry stay registered with one system.
NavSystem& install_nav(engine::Engine& engine) {
    if (NavSystem* s = engine.system<NavSystem>()) return *s;
    // Ownership passes to the engine, so the returned reference must not outlive it. Mesh and
    // crowd settings are left at their defaults.
    return engine.add_system(std::make_unique<NavSystem>(engine));
}

}  // namespace engine::nav
