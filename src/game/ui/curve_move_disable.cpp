// The slide-back animation; see curve_move_disable.h.
#include "game/ui/curve_move_disable.h"

namespace game {

// Shifts the panel away, brings it back, and switches it off on the update that finds the step at
// 0.99 or the target exactly reached. Without the initial shift it already stands on its target
// and hides at once.
void curve_move_disable::on_shown(bool) {
    once = false;
    targetToReach = transform().position();
    if (QuickSlideOnEnable) {
        transform().translate(quickSlideDistance, false);
        incrementStep = 0.0f;
    }
}

void curve_move_disable::update() {
    glm::vec3 p = transform().position();
    if (incrementStep < 0.99f && p != targetToReach) {
        // Added paused or not, so about 66 updates suffice even if frame time is zero.
        incrementStep += 0.015f;
        transform().set_position(p + (targetToReach - p) * incrementStep);
        incrementStep += speed * frame_time();
    } else {
        game_object().set_active(false);
    }
}

}  // namespace game
