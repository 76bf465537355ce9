// The slide-in animation; see curveMove.h.
#include "game/ui/curveMove.h"

namespace game {

// Each showing notes the panel's resting place and shifts it away; update then closes a growing
// share of the gap that remains until the step reaches 1.
void curveMove::on_shown(bool) {
    once = false;
    show_all(next_obj, false);
    // Must be read before the translate, or the panel would settle at the offset.
    targetToReach = transform().position();
    if (QuickSlideOnEnable) {
        transform().translate(quickSlideDistance, false);
        incrementStep = 0.0f;
    }
}

void curveMove::update() {
    if (incrementStep < 1.0f) {
        glm::vec3 p = transform().position();
        if (game_paused()) {
            incrementStep += 0.025f;
            p += (targetToReach - p) * incrementStep;
        }
        p += (targetToReach - p) * evaluate_curve(curve, incrementStep);
        transform().set_position(p);
        incrementStep += speed * frame_time();
    }
    // Outside the movement check, so a showing that keeps an old step of 1 still reveals its
    // follow-ups.
    if (incrementStep >= 0.4f && !once) {
        once = true;
        show_all(next_obj, true);
    }
}

}  // namespace game
