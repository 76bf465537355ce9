// A touch on a screen area; see screen_area.h.
#include "game/player/weapon/screen_area.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_components.h"

namespace game {

bool screen_area_contains(engine::GameObject* area, const glm::vec2& point) {
    if (!area || area->is_destroyed()) return false;
    // A ScreenTexture decides alone: when its test misses, the rectangle below is not tried. Only
    // the rectangle needs the active check here, so that a hidden widget takes no touches.
    if (const auto* tex = area->get_component<engine::ui::ScreenTexture>()) return tex->hit_test(point);
    const auto* rect = area->get_component<engine::ui::UIRect>();
    return rect && area->active_in_hierarchy() && rect->screen_rect().contains(point);
}

}  // namespace game
