// Baking the scene's navmesh, keeping agents across rebuilds, and stepping the
// crowd once per frame after the components' updates.
#include "platform/nav/nav_system.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace engine::nav {

NavSystem::NavSystem(Engine& engine, NavMeshSettings mesh_settings, CrowdSettings crowd_settings)
    : engine_(engine),
      mesh_settings_(mesh_settings),
      crowd_settings_(crowd_settings),
      baked_dir_((engine.assets_dir().empty() ? std::string(LONGSHOT_ASSETS_DIR) : engine.assets_dir()) + "/nav") {}

NavSystem::~NavSystem() {
    crowd_.reset();  // before the mesh it walks on
}

void NavSystem::add_walkable(NavWalkable& w) {
    walkables_.push_back(&w);
    dirty_ = true;
}
void NavSystem::remove_walkable(NavWalkable& w) {
    std::erase(walkables_, &w);
    dirty_ = true;
}
void NavSystem::add_obstacle(NavMeshObstacle& o) {
    obstacles_.push_back(&o);
    dirty_ = true;
}
void NavSystem::remove_obstacle(NavMeshObstacle& o) {
    std::erase(obstacles_, &o);
    dirty_ = true;
}

void NavSystem::add_agent(NavMeshAgent& a) {
    agents_.push_back(&a);
    // With the geometry about to change, the rebuild places it.
    if (crowd_ && !dirty_) a.place(*crowd_);
}

void NavSystem::remove_agent(NavMeshAgent& a) {
    std::erase(agents_, &a);
    if (crowd_) crowd_->remove_agent(a.id());
    a.unplace();
}

bool NavSystem::ensure_built() {
    if (dirty_) rebuild();
    return mesh_ != nullptr;
}

void NavSystem::rebuild() {
    dirty_ = false;
    if (walkables_.empty()) {
        // Nothing to walk on (a menu, or the level is being unloaded).
        for (NavMeshAgent* a : agents_) a->unplace();
        crowd_.reset();
        mesh_.reset();
        return;
    }
    NavMeshBuilder builder(mesh_settings_);
    for (const NavWalkable* w : walkables_) w->contribute(builder);
    for (const NavMeshObstacle* o : obstacles_) o->contribute(builder);
    BuildResult result = builder.build(baked_dir_, write_bakes_);
    if (!result) {
        // Logged; the previous mesh, if any, stays in use, with the agents enabled since.
        if (crowd_)
            for (NavMeshAgent* a : agents_)
                if (!crowd_->valid(a->id())) a->place(*crowd_);
        return;
    }

    char line[160];
    std::snprintf(line, sizeof line, "navmesh %s: %d polygons in %d tiles, %.1f ms",
                  result.stats.baked ? "loaded from its bake" : "built", result.stats.polygon_count,
                  result.stats.tile_count, result.stats.build_ms);
    log::info(line);
    last_build_ = result.stats;
    last_fingerprint_ = builder.fingerprint();
    ++build_count_;

    // Move every agent to the new crowd with its destination, stop state and heading.
    std::unique_ptr<NavMesh> mesh = std::move(result.mesh);
    auto crowd = std::make_unique<Crowd>(*mesh, crowd_settings_);
    for (NavMeshAgent* a : agents_) {
        std::optional<glm::vec3> destination;
        bool stopped = false;
        if (crowd_ && crowd_->valid(a->id())) {
            destination = crowd_->destination(a->id());
            stopped = crowd_->is_stopped(a->id());
        }
        a->place(*crowd);
        if (destination) crowd->set_destination(a->id(), *destination);
        if (stopped) crowd->stop(a->id());
    }
    crowd_ = std::move(crowd);
    mesh_ = std::move(mesh);
}

void NavSystem::begin_frame() {
    if (dirty_) rebuild();
}

void NavSystem::after_update() {
    if (!crowd_) return;
    for (NavMeshAgent* a : agents_) a->before_step(*crowd_);
    crowd_->update(engine_.time().delta_time);
    for (NavMeshAgent* a : agents_) a->after_step(*crowd_);
}

}  // namespace engine::nav
