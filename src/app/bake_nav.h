// --bake-nav: builds the navmesh of every level once and bakes it under the
// assets' "nav" folder, so that a level loads its mesh instead of voxelising its
// ground in its first frame. Bakes no level uses any more are removed.
#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Bakes the thirty levels' navmeshes; 0 when every level baked, else 1.
int bake_navmeshes(engine::Engine& eng);

}  // namespace app
