// Walkable surfaces and carving obstacles, turned into world-space geometry for
// the navmesh builder when the mesh is built.
#include "platform/nav/nav_geometry.h"

#include "platform/core/engine.h"
#include "platform/core/terrain.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_system.h"

#include <cmath>
#include <cstdint>

namespace engine::nav {
namespace {

// Registers walkable surfaces and box obstacles with the navigation system while their components
// are enabled, and hands their shapes to a NavMeshBuilder on request. Enabling looks the system up
// and keeps its pointer; disabling uses that pointer to unregister, then clears it. The contribute
// methods read the public fields and the transform at the moment of the call, so a later edit to
// them shows only in a later build.
NavSystem* find_system(Component& c, const char* type) {
    NavSystem* s = c.engine().system<NavSystem>();
    if (!s) log::error(std::string(type) + " on \"" + c.game_object().path() + "\": the navigation system is not installed");
    return s;
}

}  // namespace

void NavWalkable::on_enable() {
    system_ = find_system(*this, "NavWalkable");
    if (system_) system_->add_walkable(*this);
}

void NavWalkable::on_disable() {
    if (system_) system_->remove_walkable(*this);
    system_ = nullptr;
}

// Picks one source: the terrain flag wins over a triangle mesh, and the box is used only when
// neither is set. Points stay in local space and the builder gets the matrix with them.
bool NavWalkable::contribute(NavMeshBuilder& builder) const {
    const glm::mat4 m = transform().local_to_world();
    bool ok = true;
    if (terrain) {
        const Terrain* ground = game_object().get_component<Terrain>();
        std::vector<glm::vec3> v;
        std::vector<std::uint32_t> idx;
        if (!ground) {
            log::error("NavWalkable on \"" + game_object().path() + "\" walks on a terrain, but its object has none");
            ok = false;
        } else {
            const glm::vec2 c2(center.x, center.z), h2(size.x * 0.5f, size.z * 0.5f);
            ground->field().triangles(v, idx, c2 - h2, c2 + h2);
            // Finding no terrain triangles in the rectangle counts as a failure and is logged
            // below.
            ok = !idx.empty() && builder.add_walkable(v, idx, m);
        }
    } else if (!vertices.empty()) {
        std::vector<std::uint32_t> idx;
        idx.reserve(triangles.size());
        for (int t : triangles) {
            // Checked before the cast, since -1 would become index 4294967295.
            if (t < 0) {
                log::error("navmesh walkable geometry: index " + std::to_string(t) + " is negative");
                ok = false;
                break;
            }
            idx.push_back(std::uint32_t(t));
        }
        // After a bad index the short circuit keeps the partly filled list from the builder.
        ok = ok && builder.add_walkable(vertices, idx, m);
    } else {
        const glm::vec3 h = size * 0.5f;
        const glm::vec3 c = center;
        if (h.y <= 0.0f) {
            const glm::vec3 v[4] = {c + glm::vec3(-h.x, 0, -h.z), c + glm::vec3(-h.x, 0, h.z),
                                    c + glm::vec3(h.x, 0, h.z), c + glm::vec3(h.x, 0, -h.z)};
            // Wound so that the normals point up (+Y).
            static const std::uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
            ok = builder.add_walkable(v, tris, m);
        } else {
            // The top and the sides; no bottom, which would be a floor inside the box.
            glm::vec3 v[8];
            // Bit 0 of the index picks the x side, bit 1 z and bit 2 y, so corners 4 to 7 are the
            // top; corner 5 is (+x, +y, -z).
            for (int i = 0; i < 8; ++i)
                v[i] = c + glm::vec3((i & 1) ? h.x : -h.x, (i & 4) ? h.y : -h.y, (i & 2) ? h.z : -h.z);
            static const std::uint32_t tris[30] = {4, 6, 7, 4, 7, 5,  0, 4, 5, 0, 5, 1,  1, 5, 7, 1, 7, 3,
                                                   3, 7, 6, 3, 6, 2,  2, 6, 4, 2, 4, 0};
            ok = builder.add_walkable(v, tris, m);
        }
    }
    if (!ok) log::error("NavWalkable on \"" + game_object().path() + "\" was left out of the navmesh");
    return ok;
}

void NavMeshObstacle::on_enable() {
    system_ = find_system(*this, "NavMeshObstacle");
    if (system_) system_->add_obstacle(*this);
}

void NavMeshObstacle::on_disable() {
    if (system_) system_->remove_obstacle(*this);
    system_ = nullptr;
}

bool NavMeshObstacle::contribute(NavMeshBuilder& builder) const {
    if (!carve) return true;
    // The absolute value keeps the extents positive under mirroring: size 2 at scale -3 gives a
    // half extent of 3.
    const glm::vec3 half = glm::abs(size * transform().lossy_scale()) * 0.5f;
    const bool ok = builder.add_box_obstacle(transform().transform_point(center), half, transform().rotation());
    if (!ok) log::error("NavMeshObstacle on \"" + game_object().path() + "\" was left out of the navmesh");
    return ok;
}

}  // namespace engine::nav
