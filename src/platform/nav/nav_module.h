// Start-up entry points of the navigation service: the component types scene
// files may name ("NavMeshAgent", "NavWalkable", "NavMeshObstacle") and the
// system that runs them.
#pragma once

#include "platform/nav/nav_system.h"

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::nav {

/// Registers the navigation components, their fields and operations (harmless twice).
void register_nav_types(engine::Registry& registry);
/// Adds the navigation system to `engine` (or returns the one already there).
NavSystem& install_nav(engine::Engine& engine);

}  // namespace engine::nav

namespace engine {
using nav::install_nav;
using nav::register_nav_types;
}  // namespace engine
