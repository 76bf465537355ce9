// Overlay fade; see curve_fadeout_image.h.
#include "game/enemies/vehicles/curve_fadeout_image.h"

#include <algorithm>

#include "game/enemies/shared_state.h"
#include "platform/object/engine.h"

namespace game {

// Drives an eased alpha fade on an overlay. Enabling sets the progress back to its start, each
// update adds a share of unscaled time, and both write the resulting alpha into the overlay's
// colour. At 1 the updates stop touching the colour.
void curve_fadeout_image::on_enable() {
    incrementStep = fade_duration > 0.0f ? 0.0f : 1.0f;
    apply();
}

void curve_fadeout_image::update() {
    if (incrementStep >= 1.0f) return;
    float step = fade_duration > 0.0f ? engine().time().unscaled_delta_time / fade_duration : 1.0f;
    // Capping at exactly 1 ends the fade and also the wait in enemy_effect_controller, which polls
    // this value.
    incrementStep = std::min(1.0f, incrementStep + step);
    apply();
}

float curve_fadeout_image::alpha_at(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep, flat at both ends: t = 0.25 gives 0.0625 * 2.5, about 0.156.
    float eased = t * t * (3.0f - 2.0f * t);
    return start_alpha + (end_alpha - start_alpha) * eased;
}

void curve_fadeout_image::apply() {
    engine::Component* overlay = shared::component_named(game_object(), "Image");
    if (!overlay) overlay = shared::component_named(game_object(), "ScreenTexture");
    engine::Value c = shared::field(overlay, "color");
    if (c.kind() != engine::Value::Kind::Vec4 && c.kind() != engine::Value::Kind::Vec3) return;
    glm::vec4 rgba = c.as_vec4();
    // Only the alpha is replaced, so the overlay keeps its tint.
    rgba.a = alpha_at(incrementStep);
    shared::set_field(overlay, "color", engine::Value(rgba));
}

}  // namespace game
