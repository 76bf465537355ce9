// The navigation service of a running engine: it bakes the navmesh from the
// enabled NavWalkable surfaces and NavMeshObstacle boxes of the scene, owns the
// crowd, and moves every NavMeshAgent's object after the frame's updates (in
// game time, so a time scale of 0 freezes them). The mesh is (re)built at the
// start of the frame after the geometry changed, or at once when an agent needs
// it; agents keep their destinations across a rebuild.
#pragma once

#include "platform/core/system.h"
#include "platform/nav/crowd.h"
#include "platform/nav/nav_mesh_builder.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::nav {

class NavMeshAgent;
class NavWalkable;
class NavMeshObstacle;

class NavSystem : public System {
public:
    explicit NavSystem(Engine& engine, NavMeshSettings mesh_settings = scene_mesh_settings(),
                       CrowdSettings crowd_settings = {});
    ~NavSystem() override;

    /// Builds the mesh now if the geometry changed since the last build. Returns
    /// true when a mesh exists afterwards. Without any walkable surface there is no
    /// mesh and nothing is logged; a failed build logs its reason once.
    bool ensure_built();
    /// Forces a rebuild at the next ensure_built (or frame).
    void mark_dirty() { dirty_ = true; }

    /// The current mesh and crowd; null before the first successful build.
    const NavMesh* mesh() const { return mesh_.get(); }
    Crowd* crowd() { return crowd_.get(); }
    /// What the last successful build cost; builds so far.
    const BuildStats& last_build() const { return last_build_; }
    int build_count() const { return build_count_; }
    int agent_count() const { return int(agents_.size()); }

    // Registration, by the components themselves.
    void add_walkable(NavWalkable& w);
    void remove_walkable(NavWalkable& w);
    void add_obstacle(NavMeshObstacle& o);
    void remove_obstacle(NavMeshObstacle& o);
    void add_agent(NavMeshAgent& a);
    void remove_agent(NavMeshAgent& a);

    void begin_frame() override;
    void after_update() override;

private:
    void rebuild();

    Engine& engine_;
    NavMeshSettings mesh_settings_;
    CrowdSettings crowd_settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavWalkable*> walkables_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
    BuildStats last_build_;
    int build_count_ = 0;
    bool dirty_ = false;
};

}  // namespace engine::nav
