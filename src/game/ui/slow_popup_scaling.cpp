// The slower pop-up; see slow_popup_scaling.h.
#include "game/ui/slow_popup_scaling.h"

#include "platform/core/engine.h"

namespace game {

// Replaces the base update() but keeps its easing, sound step and paused step of 0.03. Without the
// base's factor of 5, a plain pop-up at speed 1 ends when frame times add up to 1, not 0.2.
void slow_popup_scaling::update() {
    if (incrementStep >= 1.0f) return;
    if (game_paused()) {
        incrementStep += 0.03f;
        ease();
    }
    if (is_sound_depended) {
        ease();
        incrementStep += sound_step(speed * frame_time());
        if (incrementStep >= 0.3f && !once && sound_end_effect) {
            once = true;
            engine().instantiate(sound_end_effect, glm::vec3(instantiate_x_pos, instantiate_y_pos, instantiate_z_pos),
                                 glm::quat(1, 0, 0, 0));
        }
    } else {
        ease();
        incrementStep += speed * frame_time();
    }
    if (incrementStep >= 0.5f && !once) {
        once = true;
        show_all(next_obj, true);
    }
}

}  // namespace game
