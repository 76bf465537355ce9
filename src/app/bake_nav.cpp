// --bake-nav; see bake_nav.h.
#include "app/bake_nav.h"

#include <filesystem>
#include <set>
#include <string>

#include "game/core/level_entry.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nav/baked_mesh.h"
#include "platform/nav/nav_system.h"

namespace app {

// Works by really starting each level in turn and letting the navigation system build or load its
// mesh, then sweeps the folder for files that no level asked for.
int bake_navmeshes(engine::Engine& eng) {
    auto* nav = eng.system<engine::nav::NavSystem>();
    if (!nav) {
        engine::log::error("--bake-nav: this run has no navigation");
        return 1;
    }
    namespace fs = std::filesystem;
    const std::string dir = eng.assets_dir() + "/nav";
    // Must come before the first level starts, so that each ensure_built below works with this
    // folder.
    nav->use_bakes(dir, true);
    // A set of file names: levels with the same fingerprint share one entry, so the count logged
    // at the end can be lower than the number of levels.
    std::set<fs::path> kept;
    int failed = 0;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        // A failed level is counted and the others still run; one failure is enough for status 1.
        if (!game::start_level(eng, level) || !nav->ensure_built()) {
            engine::log::error("--bake-nav: level " + std::to_string(level) + " has no navmesh");
            ++failed;
            continue;
        }
        // A mesh loaded from its bake is as current as a fresh one.
        kept.insert(fs::path(engine::nav::baked_mesh_path(dir, nav->last_fingerprint())).filename());
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".navmesh" && !kept.count(entry.path().filename())) {
            fs::remove(entry.path(), ec);
            engine::log::info("--bake-nav: removed " + entry.path().filename().string() + ", no level uses it");
        }
    engine::log::info("--bake-nav: " + std::to_string(kept.size()) + " navmeshes baked in " + dir);
    return failed ? 1 : 0;
}

}  // namespace app
