// Scene stripping; see shadow_collider_stripper.h.
#include "game/scenery/shadow_collider_stripper.h"

#include "platform/core/engine.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/render_components.h"

namespace game {

// Strips the scene in two passes: the first clears both shadow flags on each mesh renderer and
// destroys the collider beside it, the second destroys the remaining mesh colliders. The
// is_destroyed() test skips colliders the first pass has already handled.
void shadow_collider_stripper::start() {
    engine::Engine& eng = engine();
    for (auto* r : eng.find_objects_of_type<engine::render::MeshRenderer>(true)) {
        r->cast_shadows = false;
        r->receive_shadows = false;
        engine::GameObject& o = r->game_object();
        if (auto* mc = o.get_component<engine::physics::MeshCollider>()) o.destroy_component(mc);
    }
    // Mesh colliders on objects without a renderer go too.
    for (auto* mc : eng.find_objects_of_type<engine::physics::MeshCollider>(true))
        if (!mc->is_destroyed()) mc->game_object().destroy_component(mc);
}

}  // namespace game
