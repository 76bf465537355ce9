// Overlay fade; see curve_fadeout_image.h.
#include "game/enemies/vehicles/curve_fadeout_image.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/ui_components.h"

namespace game {

// Restarts the fade on every enable and writes the alpha at once, so the overlay does not show its
// last value until the next update. Updates then advance the progress by real time and stop
// writing the colour once it reaches 1.
void curve_fadeout_image::on_enable() {
    incrementStep = fade_duration > 0.0f ? 0.0f : 1.0f;
    apply();
}

void curve_fadeout_image::update() {
    if (incrementStep >= 1.0f) return;
    float step = fade_duration > 0.0f ? engine().time().unscaled_delta_time / fade_duration : 1.0f;
    incrementStep = std::min(1.0f, incrementStep + step);
    apply();
}

float curve_fadeout_image::alpha_at(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flat at both ends and steepest in the middle: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t =
    // 0.5 gives 0.5.
    float eased = t * t * (3.0f - 2.0f * t);
    return start_alpha + (end_alpha - start_alpha) * eased;
}

void curve_fadeout_image::apply() {
    // The overlay is an interface image, or a screen texture when it has none.
    glm::vec4* colour = nullptr;
    if (auto* image = game_object().get_component<engine::ui::Image>())
        colour = &image->colour;
    else if (auto* tex = game_object().get_component<engine::ui::ScreenTexture>())
        colour = &tex->colour;
    if (colour) colour->a = alpha_at(incrementStep);
}

}  // namespace game
