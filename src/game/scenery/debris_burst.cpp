// The bursting debris; see debris_burst.h.
#include "game/scenery/debris_burst.h"

#include "platform/physics/rigidbody.h"

namespace game {

// Pushes each part by its world position with y times ten, so (2, 3, 1) gives (2, 30, 1); parts
// without a Rigidbody are skipped.
void debris_burst::start() {
    for (const auto& part : parts) {
        if (!part) continue;
        auto* body = part->get_component<engine::physics::Rigidbody>();
        if (!body) continue;
        glm::vec3 p = part->transform().position();
        body->add_force(glm::vec3(p.x, 10.0f * p.y, p.z));
    }
}

}  // namespace game
