// The fade-in animation; see curve_fadeout.h.
#include "game/ui/curve_fadeout.h"

#include "game/ui/widget_of.h"

namespace game {

// Showing the object takes the image's present colour as the base and lowers its alpha; each
// update then closes part of the remaining gap to opaque until incrementStep reaches 1.
void curve_fadeout::awake() {
    if (!this_image) this_image = &game_object();
}

void curve_fadeout::on_shown(bool first) {
    auto* image = widget_of<engine::ui::Image>(this_image);
    initial_color = image ? image->colour : glm::vec4(1.0f);
    target_color = glm::vec4(glm::vec3(initial_color), 1.0f);
    if (QuickSlideOnEnable) {
        glm::vec4 c = initial_color;
        c.a = first ? 0.5f : 0.0f;
        if (image) image->colour = c;
        incrementStep = 0.0f;
    }
}

void curve_fadeout::update() {
    if (incrementStep >= 1.0f) return;
    auto* image = widget_of<engine::ui::Image>(this_image);
    if (!image) return;
    glm::vec4 c = image->colour;
    if (game_paused()) {
        incrementStep += 0.03f;
        c += (target_color - c) * incrementStep;
    }
    // The blend starts from the colour already reached, not from initial_color: alpha 0.5 with a
    // factor of 0.2 gives 0.6.
    c += (target_color - c) * evaluate_curve(curve, incrementStep);
    image->colour = c;
    incrementStep += speed * frame_time();
}

}  // namespace game
