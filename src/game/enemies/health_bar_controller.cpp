// Health bar redraw; see health_bar_controller.h.
#include "game/enemies/health_bar_controller.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace game {

void health_bar_controller::start() {
    fg_image_bar = game_object().get_component<engine::ui::Image>();
}

void health_bar_controller::change_health(int health) {
    engine::GameObject* fg = fg_object.get();
    if (!fg) return;
    float f = std::clamp(float(health) / 100.0f, 0.0f, 1.0f);
    // The bar is 3 units wide around its centre: shift by half the lost width.
    fg->transform().set_local_scale({f, 1.0f, 1.0f});
    fg->transform().set_local_position({-1.5f * (1.0f - f), 0.0f, 0.0f});
}

}  // namespace game
