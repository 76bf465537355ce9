// The item shop's stand-in; see item_shop_notice.h.
#include "game/ui/item_shop_notice.h"

#include "platform/core/engine.h"

namespace game {

// Opening saves the running time scale before zeroing it, and hiding puts that value back, so a
// slowed or stopped game returns as it was.
void item_shop_notice::on_enable() {
    held_time_scale = engine().time().time_scale;
    engine().time().time_scale = 0.0f;
}

void item_shop_notice::on_disable() { engine().time().time_scale = held_time_scale; }

void item_shop_notice::set_prev_panel(engine::GameObject* panel) { prev_panel = panel; }

void item_shop_notice::back_pressed() {
    engine::GameObject* back = prev_panel ? prev_panel.get() : default_panel.get();
    if (back) back->set_active(true);
    // Forgotten here so that the next unnamed opening falls back to default_panel.
    prev_panel = nullptr;
    game_object().set_active(false);
}

}  // namespace game
